#pragma once
// The game's icon for desktops and stores: a smiling customer with a big bright-pink mop of
// curls on a sky-blue rounded square, and a pair of open red-handled scissors beside her. One
// drawing at every size a desktop asks for; the install puts them in the icon theme.
#include "asset_writer.h"

namespace assetgen {

/// "Icons/AppIcon<size>.png", one per size of kAppIconSizes.
inline constexpr int kAppIconSizes[] = {32, 48, 64, 128, 256, 512};

void WriteAppIcons(AssetWriter& out);

}  // namespace assetgen
