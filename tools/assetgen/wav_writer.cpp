/*
 * Encodes float samples as a WAV file in memory: a 44-byte header, then two bytes per sample. The
 * Put helpers append low byte first by shifting, so the output is little-endian on any host.
 * Fields must be appended in this order, as nothing is patched afterwards.
 */
#include "wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace assetgen {
namespace {

void Put32(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void Put16(std::vector<unsigned char>& out, std::uint16_t v) {
    out.push_back(static_cast<unsigned char>(v));
    out.push_back(static_cast<unsigned char>(v >> 8));
}
void PutTag(std::vector<unsigned char>& out, std::string_view tag) {
    // Byte by byte: GCC 12 sees a range insert into the reserved vector as a bogus
    // -Wstringop-overflow.
    for (char c : tag) out.push_back(static_cast<unsigned char>(c));
}

}  // namespace

std::vector<unsigned char> EncodeWav16(const std::vector<float>& samples, int rate) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<unsigned char> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field, hence 36 rather than 44.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // integer PCM
    Put16(out, 1);  // mono
    Put32(out, static_cast<std::uint32_t>(rate));
    // Bytes per second: a rate of 44100 gives 88200.
    Put32(out, static_cast<std::uint32_t>(rate * 2));
    Put16(out, 2);
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (float s : samples) {
        // Scaling by 32767 keeps both ends within 16 bits: -1 gives -32767, and 0.5 gives 16383.5,
        // rounded to 16384.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    return out;
}

}  // namespace assetgen
