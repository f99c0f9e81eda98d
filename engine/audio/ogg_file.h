#pragma once
// Ogg Vorbis decoding through stb_vorbis (the copy built into Debian's libstb).
#include <optional>
#include <span>
#include <string>

#include "engine/audio/pcm_sound.h"

namespace engine::ogg_file {

/// The whole stream in `bytes`, or nothing with `error` saying what was wrong.
std::optional<PcmSound> Decode(std::span<const unsigned char> bytes, std::string& error);

}  // namespace engine::ogg_file
