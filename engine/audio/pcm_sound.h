#pragma once
// Decoded sound as a file holds it, before AudioClip brings it to the mixer's format.
#include <vector>

namespace engine {

struct PcmSound {
    /// What a sound file may hold. Outside these a damaged or hostile header would have the
    /// decoder or the resampler ask for gigabytes (a rate of 1 Hz is 44100 times longer once
    /// resampled).
    static constexpr int kMinFrequency = 8000;
    static constexpr int kMaxFrequency = 96000;
    static constexpr int kMaxSeconds = 300;

    int channels = 0;
    /// Frames per second.
    int frequency = 0;
    /// Interleaved, -1..1.
    std::vector<float> samples;
};

}  // namespace engine
