#pragma once
// The loops the street objects carry under "Sounds/OutdoorSounds/": a car's soft engine hum,
// the bus's deeper one and a cyclist's bell.
#include "asset_writer.h"

namespace assetgen {

void WriteStreetSounds(AssetWriter& out);

}  // namespace assetgen
