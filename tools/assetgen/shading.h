#pragma once
// Baked cartoon shading: the characters and the salon are drawn unlit, so the light lives
// in the vertex colours. One soft key light from the upper left front, a warm wrap-around
// fill and a gentle darkening towards silhouettes.
#include <functional>
#include <glm/glm.hpp>

#include "engine/core/color.h"

namespace assetgen {

/// Colour of a vertex from its position and outward normal (both in the mesh's space).
using Paint = std::function<engine::Color32(const glm::vec3& position, const glm::vec3& normal)>;

/// A colour from 0..255 channels, as 0..1 floats.
glm::vec3 Rgb(int r, int g, int b);
engine::Color32 ToColor32(const glm::vec3& rgb, float alpha = 1.0f);

/// `base` lit for a surface facing `normal`.
engine::Color32 Lit(const glm::vec3& base, const glm::vec3& normal);
/// Lit paint of one colour.
Paint Solid(const glm::vec3& base);
/// Unlit paint of one colour (outlines, pupils, glass).
Paint Unshaded(const glm::vec3& base, float alpha = 1.0f);

}  // namespace assetgen
