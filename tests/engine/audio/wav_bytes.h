#pragma once
// Builds small RIFF WAVE files in memory for the audio tests.
#include <cstdint>
#include <string>
#include <vector>

namespace engine::test {

struct WavFormat {
    std::uint16_t tag = 1;  // 1 PCM, 3 float
    std::uint16_t channels = 1;
    std::uint32_t frequency = 44100;
    std::uint16_t bits = 16;
};

inline void PutU32(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
inline void PutU16(std::vector<unsigned char>& out, std::uint16_t v) {
    out.push_back(static_cast<unsigned char>(v));
    out.push_back(static_cast<unsigned char>(v >> 8));
}
inline void PutTag(std::vector<unsigned char>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

/// A whole file: RIFF header, "fmt " chunk, then the sample bytes as the "data" chunk.
inline std::vector<unsigned char> MakeWav(const WavFormat& format,
                                          const std::vector<unsigned char>& data) {
    std::vector<unsigned char> out;
    PutTag(out, "RIFF");
    PutU32(out, static_cast<std::uint32_t>(4 + 8 + 16 + 8 + data.size()));
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, format.tag);
    PutU16(out, format.channels);
    PutU32(out, format.frequency);
    PutU32(out, format.frequency * format.channels * format.bits / 8);
    PutU16(out, static_cast<std::uint16_t>(format.channels * format.bits / 8));
    PutU16(out, format.bits);
    PutTag(out, "data");
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

/// 16-bit samples as little-endian bytes.
inline std::vector<unsigned char> Pcm16(const std::vector<std::int16_t>& samples) {
    std::vector<unsigned char> out;
    for (std::int16_t s : samples) PutU16(out, static_cast<std::uint16_t>(s));
    return out;
}

}  // namespace engine::test
