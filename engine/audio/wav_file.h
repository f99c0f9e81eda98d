#pragma once
// RIFF WAVE decoding: integer PCM of 8, 16, 24 or 32 bits and 32-bit float, any rate, one or
// two channels (also in the extensible header that some tools write).
#include <optional>
#include <span>
#include <string>

#include "engine/audio/pcm_sound.h"

namespace engine::wav_file {

/// The sound in `bytes`, or nothing with `error` saying what was wrong.
std::optional<PcmSound> Decode(std::span<const unsigned char> bytes, std::string& error);

}  // namespace engine::wav_file
