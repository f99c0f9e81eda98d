#pragma once
// The home button's picture: a round mint button with a white rim and a soft shadow, and a
// white house with a red roof, a chimney and a round-topped door. Two sizes of one drawing, for
// large and small screens.
#include "asset_writer.h"

namespace assetgen {

inline constexpr const char* kHomeIconHigh = "UI/HomeButtonHigh";
inline constexpr const char* kHomeIconLow = "UI/HomeButtonLow";

/// Writes both sizes as PNGs under "UI/".
void WriteHomeIcons(AssetWriter& out);

}  // namespace assetgen
