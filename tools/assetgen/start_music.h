#pragma once
// The start screen's music: "Sounds/qv4_jingle", a cheerful four-bar tune on bells and
// marimba, and "Sounds/qv4_drumloop", a two-bar groove that repeats seamlessly after it.
#include "asset_writer.h"

namespace assetgen {

void WriteStartMusic(AssetWriter& out);

}  // namespace assetgen
