#pragma once
// The six photo backgrounds the wallpaper cycles through: "PhotoBooth/Textures/PhotoBoothBg1"
// to "PhotoBoothBg6" (sunburst, polka dots, night stars, rainbow, hearts, beach).
#include "asset_writer.h"

namespace assetgen {

inline constexpr int kWallpaperSize = 512;

void WritePhotoWallpapers(AssetWriter& out);

}  // namespace assetgen
