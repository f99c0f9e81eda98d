#pragma once
// "Scenes/CharacterInstanceTest.json", where the development carousel leads: the customer of
// the shared game state seated alone on a small stage, alive as in the salon (it blinks,
// looks at the finger and answers a touch on its head), with the salon's home button and back
// key.
#include "asset_writer.h"

namespace assetgen {

void WriteCharacterInstanceScene(AssetWriter& out);

}  // namespace assetgen
