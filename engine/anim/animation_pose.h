#pragma once
// The blend of one Animation's playing states into poses of the objects they move. Each object a
// clip names is one target, found by its path once and found again only after it was destroyed
// (a target that cannot be found is skipped). Per channel, layers are taken from the highest
// down: a layer's states share the weight still left (normalised when they add up past 1), and
// what no layer takes goes to the target's rest value, read when the target was found. A target
// property (position, rotation, scale, colour) that no state with weight moves is not written.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/core/object.h"

namespace engine {

class AnimationState;
class Transform;

class AnimationPose {
  public:
    /// Index of the target at `path` below `root`, added (and looked up) on first mention.
    int TargetFor(std::string_view path, Transform* root);
    /// Looks again for targets that were destroyed or not there yet.
    void Refresh(Transform* root);
    /// The target's object, or null when it is missing.
    Transform* target(int index) const;

    /// One frame: Begin, then per layer from the highest BeginLayer, AddWeight of each of its
    /// states, AddValues of each, EndLayer; then Apply.
    void Begin();
    void BeginLayer();
    void AddWeight(const AnimationState& state);
    void AddValues(const AnimationState& state);
    void EndLayer();
    void Apply();

  private:
    using Channels = std::array<float, kAnimChannelCount>;
    struct Target {
        std::string path;
        Ref<Transform> transform;
        Channels rest{};
        Channels accum{};
        Channels remaining{};
        Channels layerWeight{};
        std::uint16_t touched = 0;  // one bit per channel
    };

    bool Resolve(Target& target, Transform* root) const;
    template <typename Visit>
    void ForEachMovedCurve(const AnimationState& state, Visit&& visit);

    std::vector<Target> targets_;
};

}  // namespace engine
