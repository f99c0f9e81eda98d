#pragma once
// Flat cartoon pictures made of shapes given by signed distance (negative inside) in the unit
// square, origin at the lower left: each shape is a layer of one colour, composited back to
// front with straight alpha and anti-aliased over one pixel.
#include <functional>
#include <glm/glm.hpp>
#include <span>
#include <string>

#include "asset_writer.h"
#include "engine/core/color.h"

namespace assetgen {

struct SdfLayer {
    float distance;
    glm::vec3 colour;
    float alpha = 1.0f;
};

float SdfCircle(glm::vec2 p, glm::vec2 centre, float radius);
/// A box from `lo` to `hi` with its corners rounded by `round`.
float SdfBox(glm::vec2 p, glm::vec2 lo, glm::vec2 hi, float round = 0.0f);
/// A thin blade: the segment from `a` to `b`, `radius` thick.
float SdfSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius);

/// The layers over a transparent background; `pixel` is the width of one texel.
engine::Color32 CompositeLayers(std::span<const SdfLayer> layers, float pixel);

/// A `size` x `size` PNG ("UI/HomeButtonHigh.png") of `texel` at each texel's centre.
using SdfTexel = std::function<engine::Color32(glm::vec2 p, float pixel)>;
void WriteSdfPicture(AssetWriter& out, const std::string& file, int size, const SdfTexel& texel);
/// The same for a picture that is not square: p.y runs over 0..1 of the height and p.x over
/// as much of the same unit as the width takes (0..width / height).
void WriteSdfPicture(AssetWriter& out, const std::string& file, int width, int height,
                     const SdfTexel& texel);

}  // namespace assetgen
