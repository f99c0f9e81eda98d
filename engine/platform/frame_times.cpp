/*
 * Keeps the latest 256 frame times in a ring and reads them back from the newest.
 */
#include "engine/platform/frame_times.h"

#include <algorithm>

namespace engine {

void FrameTimes::Add(float seconds) {
    recent_[next_] = seconds;
    next_ = (next_ + 1) % kKept;
    count_ = std::min(count_ + 1, kKept);
}

float FrameTimes::smoothSeconds() const {
    const int frames = std::min(count_, kSmoothingFrames);
    float sum = 0.0f;
    for (int back = 0; back < frames; ++back) sum += Recent(back);
    return frames > 0 ? sum / static_cast<float>(frames) : 0.0f;
}

float FrameTimes::worstSeconds() const {
    float worst = 0.0f;
    float covered = 0.0f;
    // The frame that reaches one second still counts, so a single 1.5 s frame gives 1.5.
    for (int back = 0; back < count_ && covered < 1.0f; ++back) {
        worst = std::max(worst, Recent(back));
        covered += Recent(back);
    }
    return worst;
}

}  // namespace engine
