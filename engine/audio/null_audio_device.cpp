#include "engine/audio/null_audio_device.h"

#include <cmath>

#include "engine/audio/audio_clip.h"

namespace engine {

void NullAudioDevice::AdvanceClock(float dt) {
    if (dt <= 0.0f) return;
    pendingFrames_ += static_cast<double>(dt) * AudioClip::kFrequency;
    // The small allowance keeps 0.1 s from coming out as 4409.9999 frames.
    const double whole = std::floor(pendingFrames_ + 1e-6);
    pendingFrames_ -= whole;
    mixer().Advance(static_cast<int>(whole));
}

}  // namespace engine
