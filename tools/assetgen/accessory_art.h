#pragma once
// The drawing kit of the decorations: flat shapes facing the camera, each with the dark ink
// rim the customers have, stacked a little apart in depth so a detail lies over its base.
#include <glm/glm.hpp>
#include <vector>

#include "mesh_data.h"
#include "mesh_shapes.h"
#include "shading.h"

namespace assetgen {

/// Depth between a part and the detail drawn over it.
inline constexpr float kLayer = 0.003f;
/// The ink of the rims.
inline const glm::vec3 kInk{0.29f, 0.17f, 0.2f};

/// The polygon (as Polygon takes it) over its ink rim.
MeshData Inked(const glm::vec3& centre, const std::vector<glm::vec2>& outline,
               const glm::vec3& colour);
MeshData InkedEllipse(const glm::vec3& centre, const glm::vec2& radii, const glm::vec3& colour,
                      float fromDegrees = 0.0f, float toDegrees = 360.0f);
MeshData InkedRect(const glm::vec3& centre, const glm::vec2& size, float radius,
                   const glm::vec3& colour);
/// A white gleam, no rim.
MeshData Shine(const glm::vec3& centre, const glm::vec2& radii);
/// Round petals about an inked middle.
MeshData Flower(const glm::vec3& centre, float radius, const glm::vec3& petal,
                const glm::vec3& middle, int petals);
/// Two dot eyes and a smile, `size` across.
MeshData Face(const glm::vec3& centre, float size);

std::vector<glm::vec2> EllipseOutline(const glm::vec2& radii, int segments = 40);
std::vector<glm::vec2> RoundedOutline(const glm::vec2& size, float radius);

}  // namespace assetgen
