#pragma once
// The paint page's cans: eight colours and a rainbow, each "Tools/PaintCan<Colour>.json":
//   PaintCan<Colour>   BoxCollider round the can (layer 0; the PaintBucket goes here)
//     tool_color_can   the tin with its label and paint running down the front
//     tool_color_top   the paint inside, drawn with its own material "Tools/PaintCan<Colour>/Paint"
//                      whose colour is the can's (the shading is in white vertex colours, so
//                      tinting the material with canColor shows that colour)
//     tool_color_cap   the lid, its object on the hinge at the back; Animation with
//                      "color_can_open" and "color_can_close"
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "asset_writer.h"

namespace assetgen {

struct PaintCanColour {
    const char* name;  // "Red" makes "Tools/PaintCanRed"
    glm::vec3 colour;  // empty (all zero) for the rainbow can
};

/// The cans in page order, the rainbow last.
const std::vector<PaintCanColour>& PaintCanColours();

/// Writes every can; returns their prefab resource paths in page order.
std::vector<std::string> WritePaintCans(AssetWriter& out);

}  // namespace assetgen
