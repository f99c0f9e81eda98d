#pragma once
// Small details several tool models share: flat decorations laid onto curved surfaces,
// gleams on flat faces, and lathe walls with crisp colour bands.
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "mesh_data.h"
#include "solid_shapes.h"

namespace assetgen {

/// How far a decoration stands in front of what it is laid on, so its rim does not flicker
/// against that surface.
inline constexpr float kDecalLift = 0.004f;
/// The rim of a decoration: no wider than its lift, so it never reaches back to the surface.
inline constexpr float kDecalRim = 0.0035f;

/// Depth of a curved surface in front of the point (x, y).
using FrontDepth = std::function<float(float x, float y)>;

/// The front of an upright cylinder of `radius` on the y axis.
FrontDepth CylinderFront(float radius);
/// The front of the ellipsoid at `centre` with `radii`.
FrontDepth BallFront(const glm::vec3& centre, const glm::vec3& radii);

/// A flat piece made round z = 0 (a Slab) bent onto `front`, `lift` in front of it.
Surface& LaidOn(Surface& decoration, const FrontDepth& front, float lift = kDecalLift);

/// A drop `size` high, point up, its round bottom at the origin.
std::vector<glm::vec2> DropOutline(float size);
/// A circle's outline, counter-clockwise.
std::vector<glm::vec2> CircleOutline(float radius, int steps = 24);
/// A rounded rectangle outline of full `size`.
std::vector<glm::vec2> RoundedRectOutline(const glm::vec2& size, float radius);

/// A soft white streak on a flat face coloured `base`, facing +z at `centre`, turned by
/// `degrees`: the gloss a flat cap cannot catch by itself.
MeshData Gleam(const glm::vec3& centre, const glm::vec2& size, float degrees,
               const glm::vec3& base);

/// A lathe profile's straight wall of `radius` from y0 up to y1 with a point pair just either
/// side of every height in `cuts`, so a paint that changes colour there changes it crisply.
std::vector<glm::vec2> BandedWall(float radius, float y0, float y1, std::vector<float> cuts);

/// Moves `mesh` to stand on y = 0, centred on x = 0 (for models made at a slant).
MeshData& StoodUp(MeshData& mesh);

/// The colour of a rainbow at `t` (0 red .. 1 violet, wrapping).
glm::vec3 Rainbow(float t);

}  // namespace assetgen
