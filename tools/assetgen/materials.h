#pragma once
// The shared materials of generated models: vertex colours carry all the colour, so one
// opaque and one transparent white material serve every customer and prop.
#include "asset_writer.h"

namespace assetgen {

inline constexpr const char* kOpaqueMaterial = "Materials/VertexColorOpaque";
inline constexpr const char* kTransparentMaterial = "Materials/VertexColorTransparent";
inline constexpr const char* kHairMaterial = "Hair/HairAtlas";

void WriteSharedMaterials(AssetWriter& out);

}  // namespace assetgen
