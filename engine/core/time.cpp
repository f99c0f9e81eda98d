#include "engine/core/time.h"

#include "engine/core/engine.h"

namespace engine {

void Time::BeginFrame(float dt) {
    deltaTime_ = dt;
    time_ += dt;
    ++frameCount_;
    recent_[recentNext_] = dt;
    recentNext_ = (recentNext_ + 1) % kSmoothingFrames;
    if (recentCount_ < kSmoothingFrames) ++recentCount_;
    float sum = 0.0f;
    for (int i = 0; i < recentCount_; ++i) sum += recent_[i];
    smoothDeltaTime_ = sum / static_cast<float>(recentCount_);
}

Time& Time::Current() {
    // Before the engine exists (static set-up) time stands at zero.
    static Time idle;
    return Engine::HasCurrent() ? Engine::Current().time() : idle;
}

}  // namespace engine
