/*
 * Decodes an Ogg Vorbis stream held in memory into interleaved floats. Read, Seek and Tell show
 * the bytes to libvorbisfile as if they were a file, with the place kept in a MemoryStream that
 * lives on Decode's stack. Decode opens the stream, has Supported check its format, lets ReadAll
 * collect the samples and then clears the decoder. A failure part way gives no partial sound, only
 * the text in `error`.
 */
#include "engine/audio/ogg_file.h"

#include <cstdio>
#include <cstring>

// Only ov_open_callbacks is used; the header's static stdio callbacks would be unused.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace engine::ogg_file {
namespace {

// Read and Seek keep `at` within 0..bytes.size(), so the subtraction in Read can't wrap. The bytes
// stay the caller's.
struct MemoryStream {
    std::span<const unsigned char> bytes;
    std::size_t at = 0;
};

// Follows fread: only whole items are copied and counted. With 10 bytes left, a request for 5
// items of 4 bytes copies 8 and returns 2.
std::size_t Read(void* out, std::size_t size, std::size_t count, void* source) {
    auto& s = *static_cast<MemoryStream*>(source);
    if (size == 0) return 0;
    const std::size_t items = std::min(count, (s.bytes.size() - s.at) / size);
    // An empty file's bytes have no address, and memcpy takes none even for nothing.
    if (items == 0) return 0;
    std::memcpy(out, s.bytes.data() + s.at, items * size);
    s.at += items * size;
    return items;
}

// SEEK_SET needs no branch, as `to` starts out as the offset. The end itself is a valid place;
// anything outside returns -1 and leaves `at` alone. In 1000 bytes, SEEK_END with -100 goes to
// 900.
int Seek(void* source, ogg_int64_t offset, int whence) {
    auto& s = *static_cast<MemoryStream*>(source);
    const auto size = static_cast<ogg_int64_t>(s.bytes.size());
    ogg_int64_t to = offset;
    if (whence == SEEK_CUR) to += static_cast<ogg_int64_t>(s.at);
    if (whence == SEEK_END) to += size;
    if (to < 0 || to > size) return -1;
    s.at = static_cast<std::size_t>(to);
    return 0;
}

long Tell(void* source) {
    return static_cast<long>(static_cast<MemoryStream*>(source)->at);
}

bool Supported(const vorbis_info& info, std::string& error) {
    if (info.channels != 1 && info.channels != 2) {
        error = std::to_string(info.channels) + " channels are not supported";
        return false;
    }
    if (info.rate < PcmSound::kMinFrequency || info.rate > PcmSound::kMaxFrequency) {
        error = "sample rate " + std::to_string(info.rate) + " Hz is outside " +
                std::to_string(PcmSound::kMinFrequency) + ".." +
                std::to_string(PcmSound::kMaxFrequency);
        return false;
    }
    return true;
}

// Reads every frame; false with `error` when the stream breaks off, changes its format or
// runs past the length limit.
bool ReadAll(OggVorbis_File& vorbis, PcmSound& sound, std::string& error) {
    // At 48000 Hz, 300 s allow 14400000 frames.
    const std::size_t maxFrames =
        static_cast<std::size_t>(PcmSound::kMaxSeconds) * static_cast<std::size_t>(sound.frequency);
    std::size_t frames = 0;
    for (;;) {
        float** pcm = nullptr;
        int link = 0;
        // Returns at most 4096 frames, often fewer. `pcm` then points at the decoder's own
        // buffers, one per channel, so the samples are copied out before the next call.
        const long got = ov_read_float(&vorbis, &pcm, 4096, &link);
        if (got == 0) return true;
        if (got == OV_HOLE) continue;  // a gap in the data; what follows still decodes
        if (got < 0) {
            error = "damaged Vorbis data (libvorbisfile error " + std::to_string(got) + ")";
            return false;
        }
        // Ogg streams can be chained, and each link may have its own format, while a PcmSound
        // holds just one.
        const vorbis_info* info = ov_info(&vorbis, link);
        if (!info || info->channels != sound.channels || info->rate != sound.frequency) {
            error = "the stream changes its channels or rate part way";
            return false;
        }
        frames += static_cast<std::size_t>(got);
        // Checked before the block is added, so the samples never grow past the limit.
        if (frames > maxFrames) {
            error = "longer than " + std::to_string(PcmSound::kMaxSeconds) + " s";
            return false;
        }
        for (long f = 0; f < got; ++f)
            for (int c = 0; c < sound.channels; ++c) sound.samples.push_back(pcm[c][f]);
    }
}

}  // namespace

std::optional<PcmSound> Decode(std::span<const unsigned char> bytes, std::string& error) {
    MemoryStream stream{bytes};
    OggVorbis_File vorbis;
    // No close callback: the memory is not the decoder's to release.
    const ov_callbacks callbacks{&Read, &Seek, nullptr, &Tell};
    if (const int opened = ov_open_callbacks(&stream, &vorbis, nullptr, 0, callbacks);
        opened != 0) {
        // A failed open leaves nothing to clear.
        error = "not an Ogg Vorbis stream (libvorbisfile error " + std::to_string(opened) + ")";
        return std::nullopt;
    }
    PcmSound sound;
    // -1 asks for the current link. The info belongs to the decoder, so its values are copied
    // before ov_clear.
    const vorbis_info* info = ov_info(&vorbis, -1);
    const bool ok = info && Supported(*info, error);
    if (ok) {
        sound.channels = info->channels;
        sound.frequency = static_cast<int>(info->rate);
    }
    const bool read = ok && ReadAll(vorbis, sound, error);
    // Runs whether or not reading worked, since a successful open has to be cleared.
    ov_clear(&vorbis);
    if (!read) return std::nullopt;
    return sound;
}

}  // namespace engine::ogg_file
