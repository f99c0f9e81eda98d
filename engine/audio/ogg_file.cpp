#include "engine/audio/ogg_file.h"

// libstb already carries the decoder's code; only its declarations are wanted here.
#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace engine::ogg_file {

std::optional<PcmSound> Decode(std::span<const unsigned char> bytes, std::string& error) {
    int vorbisError = 0;
    stb_vorbis* vorbis =
        stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &vorbisError, nullptr);
    if (!vorbis) {
        error = "not an Ogg Vorbis stream (stb_vorbis error " + std::to_string(vorbisError) + ")";
        return std::nullopt;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
    PcmSound sound;
    sound.channels = info.channels;
    sound.frequency = static_cast<int>(info.sample_rate);
    const unsigned int frames = stb_vorbis_stream_length_in_samples(vorbis);
    sound.samples.resize(static_cast<std::size_t>(frames) * info.channels);
    const int got = stb_vorbis_get_samples_float_interleaved(
        vorbis, info.channels, sound.samples.data(), static_cast<int>(sound.samples.size()));
    sound.samples.resize(static_cast<std::size_t>(got) * info.channels);
    stb_vorbis_close(vorbis);
    return sound;
}

}  // namespace engine::ogg_file
