#pragma once
// Sounds of the salon outside the tools: the camera shutter, the photo background's roll,
// interface buttons, decorations taken from and dropped on the customer, and the shower
// being put back. Written as "Sounds/<name>.wav" under the names the game plays them by.
#include "asset_writer.h"

namespace assetgen {

void WriteInterfaceSounds(AssetWriter& out);

}  // namespace assetgen
