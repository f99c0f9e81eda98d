/*
 * Turns a RIFF WAVE file in memory into interleaved floats. Decode first walks the chunks, noting
 * the format and where the samples lie, so the two may come in either order and other chunks are
 * passed over. Only then does Supported check the format, which SampleAt relies on when it picks a
 * conversion by bit depth.
 */
#include "engine/audio/wav_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace engine::wav_file {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// Put together byte by byte, so neither alignment nor the host's byte order matters. The top byte
// is made unsigned first, as 128 or more shifted by 24 doesn't fit a signed int.
std::uint32_t U32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t U16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

struct Format {
    std::uint16_t tag = 0;
    int channels = 0;
    int frequency = 0;
    int bits = 0;
};

// Integer samples are little-endian two's complement, except 8-bit ones which are unsigned.
float SampleAt(const unsigned char* p, const Format& f) {
    switch (f.bits) {
        case 8:
            // 0 becomes -1, 128 becomes 0 and 255 about 0.992.
            return (static_cast<int>(p[0]) - 128) / 128.0f;
        case 16:
            return static_cast<std::int16_t>(U16(p)) / 32768.0f;
        case 24: {
            std::int32_t v = p[0] | (p[1] << 8) | (p[2] << 16);
            // Extends the sign of the 24-bit value: 0xFFFFFF is 16777215, and minus 16777216 gives
            // -1.
            if (v & 0x800000) v -= 0x1000000;
            return static_cast<float>(v) / 8388608.0f;
        }
        // Only 32-bit samples get here, because Supported refuses other sizes. Floats are passed
        // on as stored, without clamping.
        default:
            if (f.tag == kFormatFloat) {
                float v;
                std::memcpy(&v, p, 4);
                return v;
            }
            return static_cast<float>(static_cast<std::int32_t>(U32(p)) / 2147483648.0);
    }
}

bool Supported(const Format& f, std::string& error) {
    if (f.tag != kFormatPcm && f.tag != kFormatFloat) {
        error = "not PCM or float (format tag " + std::to_string(f.tag) + ")";
        return false;
    }
    const bool intOk =
        f.tag == kFormatPcm && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
    const bool floatOk = f.tag == kFormatFloat && f.bits == 32;
    if (!intOk && !floatOk) {
        error = std::to_string(f.bits) + "-bit samples are not supported";
        return false;
    }
    if (f.channels != 1 && f.channels != 2) {
        error = std::to_string(f.channels) + " channels are not supported";
        return false;
    }
    // A rate of 2^31 or more became negative in the cast to int and is refused here too.
    if (f.frequency <= 0) {
        error = "sample rate is zero";
        return false;
    }
    return true;
}

}  // namespace

std::optional<PcmSound> Decode(std::span<const unsigned char> bytes, std::string& error) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF WAVE file";
        return std::nullopt;
    }
    Format format;
    const unsigned char* data = nullptr;
    std::size_t dataSize = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const unsigned char* chunk = bytes.data() + at;
        const std::size_t size = U32(chunk + 4);
        const std::size_t available = bytes.size() - at - 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16 && size <= available) {
            format.tag = U16(chunk + 8);
            format.channels = U16(chunk + 10);
            format.frequency = static_cast<int>(U32(chunk + 12));
            format.bits = U16(chunk + 22);
            // The extensible header keeps the real tag in the first two bytes of its subformat, 24
            // bytes into the chunk's body, hence the need for at least 26.
            if (format.tag == kFormatExtensible && size >= 26) format.tag = U16(chunk + 32);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // Some writers leave the size of a streamed data chunk unfilled or too large.
            data = chunk + 8;
            dataSize = std::min(size, available);
        }
        // A size of 5 moves on by 8 + 5 + 1 = 14. One that reaches past the end of the file ends
        // the loop.
        at += 8 + size + (size & 1);  // chunks are padded to an even length
    }
    // Zero is the initial value, so this also catches a format chunk that names no channels.
    if (format.channels == 0) {
        error = "no format chunk";
        return std::nullopt;
    }
    if (!data) {
        error = "no data chunk";
        return std::nullopt;
    }
    if (!Supported(format, error)) return std::nullopt;

    const int bytesPerSample = format.bits / 8;
    // Rounds down to whole frames: 10 bytes of 16-bit stereo are 5 samples, of which 4 are kept.
    const std::size_t count = dataSize / bytesPerSample / format.channels * format.channels;
    PcmSound sound;
    sound.channels = format.channels;
    sound.frequency = format.frequency;
    sound.samples.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        sound.samples[i] = SampleAt(data + i * bytesPerSample, format);
    return sound;
}

}  // namespace engine::wav_file
