#pragma once
// The music: the start screen's "Sounds/qv4_jingle", a cheerful tune on bells and marimba,
// and "Sounds/qv4_drumloop", a two-bar groove that repeats seamlessly after it; and the
// salon radio's "Sounds/radio_music", a four-bar loop of the same band.
#include "asset_writer.h"

namespace assetgen {

void WriteMusic(AssetWriter& out);

}  // namespace assetgen
