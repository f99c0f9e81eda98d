#pragma once
// Ogg Vorbis decoding through Debian's libvorbisfile, from memory.
#include <optional>
#include <span>
#include <string>

#include "engine/audio/pcm_sound.h"

namespace engine::ogg_file {

/// The whole stream in `bytes`, or nothing with `error` saying what was wrong: not Vorbis,
/// damaged, more than two channels, a rate or a length outside PcmSound's limits. The length
/// the stream claims is never trusted; samples are counted as they decode.
std::optional<PcmSound> Decode(std::span<const unsigned char> bytes, std::string& error);

}  // namespace engine::ogg_file
