#pragma once
// The decoration box on the table: an open toy chest whose front hides the items rising into
// their slots, and whose back shows behind them.
#include "mesh_data.h"

namespace assetgen {

/// Front panel `width` wide, its bottom edge at y = 0, centred on x = 0 and z = 0.
MeshData AccessoryBoxFront(float width);
/// Back panel, taller than the front, same placement.
MeshData AccessoryBoxBack(float width);

/// Front and back panel heights.
inline constexpr float kAccessoryBoxFrontHeight = 0.11f;
inline constexpr float kAccessoryBoxBackHeight = 0.17f;

}  // namespace assetgen
