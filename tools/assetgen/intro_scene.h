#pragma once
// "Intro": the first scene of the app, a moment of the salon's badge (a pink round badge with
// white scissors and sparkles) and its name on a warm backdrop, before the start screen.
#include "asset_writer.h"

namespace assetgen {

/// Writes "Scenes/Intro.json" and the badge picture.
void WriteIntroScene(AssetWriter& out);

}  // namespace assetgen
