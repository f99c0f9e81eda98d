#pragma once
// The few shapes the customers and the salon are made of. Flat shapes lie in the x-y plane
// facing +z (towards the salon camera) and get a dome-like normal for their shading, so a
// flat disc still looks round. Every triangle winds counter-clockwise seen from outside.
#include <glm/glm.hpp>
#include <vector>

#include "mesh_data.h"
#include "shading.h"

namespace assetgen {

MeshData Ellipsoid(const glm::vec3& centre, const glm::vec3& radii, int rings, int segments,
                   const Paint& paint);
/// A filled ellipse (or the pie slice between two angles, degrees, 0 = +x, counter-clockwise).
MeshData FlatEllipse(const glm::vec3& centre, const glm::vec2& radii, const Paint& paint,
                     float fromDegrees = 0.0f, float toDegrees = 360.0f, int segments = 40);
/// A band of `thickness` along an elliptic arc; `taper` thins both ends (brows, lashes).
MeshData ArcBand(const glm::vec3& centre, const glm::vec2& radii, float thickness,
                 float fromDegrees, float toDegrees, const Paint& paint, bool taper = false,
                 int segments = 32);
/// A filled polygon facing +z, fanned from `centre`: every outline point must be visible from
/// it (stars, hearts, cones). `outline` is relative to `centre`, counter-clockwise.
MeshData Polygon(const glm::vec3& centre, const std::vector<glm::vec2>& outline,
                 const Paint& paint);
/// Outline of a star with `points` tips, first tip straight up.
std::vector<glm::vec2> StarOutline(float outer, float inner, int points);
/// Outline of a heart `size` wide, point down.
std::vector<glm::vec2> HeartOutline(float size, int segments = 48);
/// Upright cylinder from y0 to y1 around the vertical line through `base` (x, z).
MeshData Cylinder(const glm::vec3& base, float height, float radius, const Paint& paint,
                  int segments = 24);
/// A rounded rectangle facing +z, `size` full width and height, corners of `radius`.
MeshData RoundedRect(const glm::vec3& centre, const glm::vec2& size, float radius,
                     const Paint& paint, int cornerSegments = 8);
/// A flat rectangle spanned by the full-size edge vectors `across` and `up`, split into a
/// grid so painted gradients have vertices to live on; it faces cross(across, up).
MeshData GridPanel(const glm::vec3& centre, const glm::vec3& across, const glm::vec3& up,
                   int columns, int rows, const Paint& paint);

/// A white quad facing +z with texture coordinates 0..1 across it, for pictures.
MeshData TexturedQuad(const glm::vec3& centre, const glm::vec2& size);

}  // namespace assetgen
