#pragma once
// Round 3D shapes for the tool models. Unlike mesh_shapes, which bakes the colour as it builds
// (right for the flat, layered customers), a Surface keeps its normals, so a part can be
// turned, bent and outlined before its shading is baked in. Every shape is closed and its
// normals point outwards.
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "mesh_data.h"
#include "shading.h"

namespace assetgen {

struct Surface {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;  // unit length
    /// Where each vertex was made, before any placing: paints read these, so a stripe or a
    /// label stays on the part however it is turned.
    std::vector<glm::vec3> local;
    std::vector<int> triangles;

    int AddVertex(const glm::vec3& position, const glm::vec3& normal);
    void Append(const Surface& other);
    /// Moves the positions and turns the normals (inverse transpose), `local` stays. A mirror
    /// keeps the triangles wound outwards.
    Surface& Transform(const glm::mat4& placement);
    /// Moves every position through `bend`; normals follow its local stretch. Only vertices
    /// move: split long triangles first (Subdivide) where the bend curves a flat face.
    Surface& Warp(const std::function<glm::vec3(const glm::vec3&)>& bend);
    /// Halves triangles across their longest edge until no edge is longer than `maxEdge`;
    /// neighbours share the new vertices, so no cracks open.
    Surface& Subdivide(float maxEdge);
};

/// Translation, then rotation by Euler degrees (as the scene files read them), then scale.
glm::mat4 Placement(const glm::vec3& at, const glm::vec3& eulerDegrees = glm::vec3(0.0f),
                    const glm::vec3& scale = glm::vec3(1.0f));

/// The polyline with every inner corner replaced by an arc of `radius` (or less, where the
/// neighbouring edges are short), in `arcSteps` steps for a right angle. With `closed`, the
/// corner at the first point is rounded too.
std::vector<glm::vec2> Rounded(const std::vector<glm::vec2>& points, float radius, bool closed,
                               int arcSteps = 6);

/// Surface of revolution about +y of `profile` points (radius, height), bottom to top. Start
/// and end at radius 0 to close it. A point given twice makes a crisp rim there.
Surface Lathe(const std::vector<glm::vec2>& profile, int segments = 32);
/// An ellipsoid; its poles on the y axis.
Surface Ball(const glm::vec3& centre, const glm::vec3& radii, int segments = 24);
/// A tube of `radii` (one per path point) along `path`, its ends rounded off; with `loop` the
/// path closes on itself (a ring) and has no ends.
Surface Tube(const std::vector<glm::vec3>& path, const std::vector<float>& radii, int segments = 16,
             bool loop = false);
/// A box of full `size` centred on the origin with edges rounded by `radius`; its flat middle
/// gets a vertex at least every `spacing`, for paints that draw bands across it.
Surface RoundedBox(const glm::vec3& size, float radius, int arcSteps = 4, float spacing = 1.0f);
/// A flat piece: the counter-clockwise `outline` (in x-y, no self-crossings) extruded to
/// `thickness` along z, centred on z = 0, its edge rounded by `edge` (at most half the
/// thickness, the default). Keep `edge` below half the width of the narrowest spot.
Surface Slab(const std::vector<glm::vec2>& outline, float thickness, float edge = -1.0f,
             int edgeSteps = 4);

/// Where the table camera looks at the tools from: a little above the front.
inline constexpr glm::vec3 kTableView{0.0f, 0.4f, 1.0f};

/// Bakes `paint` into vertex colours; paint reads each vertex's `local` position.
MeshData Painted(const Surface& surface, const Paint& paint);
/// A dark rim of `width` round the part as the table camera sees it: the back of the surface,
/// pushed out along its normals, shows round the edge of the front. "Back" is as seen from a
/// little above the front (+z); the rim widens on a side the camera looks at from well aside.
/// A part that a clip turns far (a lid) gives the turn to its other pose too: it keeps only
/// the rim that faces away in both.
MeshData Outline(const Surface& surface, float width, const glm::vec3& colour,
                 const glm::mat3& otherPose = glm::mat3(1.0f));

}  // namespace assetgen
