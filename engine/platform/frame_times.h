#pragma once
// Wall-clock durations of the latest frames, for the diagnostics. The engine's Time follows the
// step it is handed, which --fixed-dt fixes; this is what the frames really took. Adding costs
// one store; the figures are worked out when read (the overlay, the state dump).
#include <array>

namespace engine {

class FrameTimes {
  public:
    /// A frame took `seconds`.
    void Add(float seconds);
    /// Average of the latest kSmoothingFrames frames, seconds (0 before any).
    float smoothSeconds() const;
    /// The longest frame of the last second, seconds (0 before any). Faster than kKept frames
    /// a second, it is the longest of the latest kKept.
    float worstSeconds() const;

    /// As the engine smooths its own frame time.
    static constexpr int kSmoothingFrames = 10;
    static constexpr int kKept = 256;

  private:
    /// The frame `back` frames before the latest (0 the latest); back < count_.
    float Recent(int back) const { return recent_[(next_ - 1 - back + kKept) % kKept]; }

    std::array<float, kKept> recent_{};
    int count_ = 0;
    int next_ = 0;
};

}  // namespace engine
