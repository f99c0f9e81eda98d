#pragma once
// The pictures of the grown-ups' panel under "Grownups/": the settings badge, the card, white
// faces for buttons, switch tracks and knobs (tinted in the scene), and the row icons.
#include "asset_writer.h"

namespace assetgen {

void WriteGrownupsArt(AssetWriter& out);

}  // namespace assetgen
