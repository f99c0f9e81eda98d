#pragma once
// The pictures of the grown-up gate and its button: rounded cards and keys, the close cross,
// the delete key's arrow and the small power badge, painted from shape functions.
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "asset_writer.h"
#include "engine/core/color.h"

namespace assetgen {

/// Coverage 0..1 of a point in pixels (origin lower left).
using GateShape = std::function<float(glm::vec2 p)>;

struct GateLayer {
    GateShape shape;
    engine::Color color;
};

/// Layers painted over each other, each sampled 4 x 4 per pixel; bottom row first.
std::vector<engine::Color32> PaintLayers(int width, int height,
                                         const std::vector<GateLayer>& layers);

/// A rounded box centred at `centre` with half size `half` and corner radius `radius`.
GateShape RoundedBox(glm::vec2 centre, glm::vec2 half, float radius);
/// A soft shadow of such a box, fading over `blur` pixels.
GateShape SoftBox(glm::vec2 centre, glm::vec2 half, float radius, float blur);
/// A line of `thickness` pixels from a to b with round ends.
GateShape Segment(glm::vec2 a, glm::vec2 b, float thickness);

/// A card of the given size: a soft shadow under a rounded face with a thin border.
std::vector<engine::Color32> CardPixels(int width, int height, float radius, engine::Color face,
                                        engine::Color border);

/// Writes the gate's textures under "ParentalGate/" (and the swipe card's under "Textures/").
void WriteGateArt(AssetWriter& out);

}  // namespace assetgen
