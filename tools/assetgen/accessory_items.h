#pragma once
// The decorations under "Accessories/": party hat and crown (hats), star and heart glasses,
// a bow, a flower clip, a butterfly clip and a bow tie. Each item is an object template with
// its mesh, a box collider on layer 9 (the layer the accessory box and the table's accessory
// page pick from), the tag "Accessory" and an AccessoryHolder.
#include "asset_writer.h"

namespace assetgen {

void WriteAccessoryItems(AssetWriter& out);

}  // namespace assetgen
