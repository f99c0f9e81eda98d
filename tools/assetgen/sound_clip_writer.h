#pragma once
// Writes a synthesized sound as the clip `path` of the table in sound_clips.h, finished the
// way the table says: a one-shot gets soft edges, and either kind is brought to its level.
#include <string_view>

#include "asset_writer.h"
#include "sound_synth.h"

namespace assetgen {

/// False, with a message, when `path` is not in the table or the table says the other kind
/// (loop or one-shot); the clip is then not written.
bool WriteSoundClip(AssetWriter& out, std::string_view path, Sound sound);

}  // namespace assetgen
