#pragma once
// Everything of the grown-up gate: its pictures, the panel and swipe-card prefabs, the
// refusal sound and the development scene "ParentalGatePreview".
#include "asset_writer.h"

namespace assetgen {

void WriteParentalGateAssets(AssetWriter& out);

}  // namespace assetgen
