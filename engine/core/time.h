#pragma once
// Frame clock of one Engine. The game reads it through Engine::Current().time() or the
// static shortcuts below.
#include <array>
#include <cstdint>

namespace engine {

class Time {
  public:
    /// Seconds of the current frame.
    float deltaTime() const { return deltaTime_; }
    /// Running average of the last frame durations, seconds.
    float smoothDeltaTime() const { return smoothDeltaTime_; }
    /// Frames begun since the engine started (the first frame is 1).
    std::uint64_t frameCount() const { return frameCount_; }
    /// Seconds since start, at the beginning of this frame.
    double time() const { return time_; }

    void BeginFrame(float dt);

    static Time& Current();

  private:
    static constexpr int kSmoothingFrames = 10;
    float deltaTime_ = 0.0f;
    float smoothDeltaTime_ = 0.0f;
    std::uint64_t frameCount_ = 0;
    double time_ = 0.0;
    std::array<float, kSmoothingFrames> recent_{};
    int recentCount_ = 0;
    int recentNext_ = 0;
};

}  // namespace engine
