#pragma once
// 16-bit mono PCM RIFF WAVE bytes, the simplest form every clip reader takes.
#include <vector>

namespace assetgen {

/// `samples` in -1..1 (clipped), `rate` frames per second.
std::vector<unsigned char> EncodeWav16(const std::vector<float>& samples, int rate);

}  // namespace assetgen
