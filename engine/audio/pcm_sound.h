#pragma once
// Decoded sound as a file holds it, before AudioClip brings it to the mixer's format.
#include <vector>

namespace engine {

struct PcmSound {
    int channels = 0;
    /// Frames per second.
    int frequency = 0;
    /// Interleaved, -1..1.
    std::vector<float> samples;
};

}  // namespace engine
