#pragma once
// The "Salon" scene file: camera rig, the salon set-up object, the tool area collider, the
// tool sound sources, the scissors trail, the bubble holder, the backdrop and the tools
// table. The accessory box and the interface are hand-written scene parts: every
// "Scenes/SalonParts/*.json" ({"objects": [...]}, ids from 1000 up) already in the assets
// folder is appended, in file-name order.
#include "asset_writer.h"

namespace assetgen {

/// Writes "Scenes/Salon.json" and the materials it names.
void WriteSalonScene(AssetWriter& out);

}  // namespace assetgen
