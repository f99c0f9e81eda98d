#pragma once
// The hair texture atlas every ribbon samples: 128 curl and frizz frames in the upper half
// (32 columns by 4 rows, row 0 at the top; frames 0..63 curl more with the frame number,
// 64..127 frizz more), 32 stubble frames in a strip along the bottom edge, and a fully
// transparent texel at (0, 0) for strands that must vanish. Lock shapes are white and grey
// so the strands' vertex colours tint them.
#include "asset_writer.h"

namespace assetgen {

inline constexpr int kHairAtlasSize = 1024;
inline constexpr int kHairAtlasColumns = 32;
inline constexpr int kHairAtlasFrameHeight = kHairAtlasSize / 8;
/// The stubble strip ends at v = (N - 1) / (32 N) for N = 18 ribbon points.
inline constexpr int kStubbleStripHeight = kHairAtlasSize * 17 / (32 * 18);

/// Writes Hair/HairAtlas.png and its material Hair/HairAtlas.mat.
void WriteHairAtlas(AssetWriter& out);

}  // namespace assetgen
