#pragma once
// One animated float over time: keyframes sorted by time, read with linear interpolation or,
// for a smooth curve, a cubic through the keys whose slopes come from the neighbouring keys.
// Before the first key the curve holds the first value, after the last key the last value.
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;  ///< seconds from the clip's start
    float value = 0.0f;
};

class AnimationCurve {
  public:
    AnimationCurve() = default;
    /// Keys are sorted by time here; keys at equal times keep their order (a step).
    explicit AnimationCurve(std::vector<Keyframe> keys, bool smooth = false);

    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }
    bool smooth() const { return smooth_; }
    /// Time of the last key (0 without keys).
    float endTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

  private:
    float Slope(std::size_t i) const;

    std::vector<Keyframe> keys_;
    bool smooth_ = false;
};

}  // namespace engine
