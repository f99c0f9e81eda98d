#pragma once
// The grown-up gate panel as the prefab "Prefabs/ParentalGate": a landscape and a portrait
// arrangement of one card with the greeting, the texts, four digit fields and a keypad.
#include "asset_writer.h"

namespace assetgen {

void WriteParentalGatePrefab(AssetWriter& out);

}  // namespace assetgen
