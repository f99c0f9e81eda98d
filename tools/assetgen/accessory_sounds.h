#pragma once
// The decorations' own answers beyond taking and putting on: a clip snapping onto a strand,
// and an item falling off the customer (a cut strand, or thrown away).
#include "asset_writer.h"

namespace assetgen {

void WriteAccessorySounds(AssetWriter& out);

}  // namespace assetgen
