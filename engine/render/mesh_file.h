#pragma once
// Mesh files (".mesh", JSON), loaded with Resources::Load<Mesh>:
//   {"vertices": [x, y, z, ...],
//    "colors": [r, g, b, a, ...]      ints 0..255, one per vertex, optional (white),
//    "uv": [u, v, ...]                one pair per vertex, optional,
//    "triangles": [i0, i1, i2, ...]}  indices into the vertices, three per triangle
// Bounds and normals are computed on load. A file that breaks these rules (a count that does
// not fit, an index past the last vertex, a colour outside 0..255) is refused: null plus a
// warning that says what is wrong.
#include <filesystem>
#include <memory>

namespace engine {

class Mesh;

std::shared_ptr<Mesh> LoadMeshFile(const std::filesystem::path& file);
/// Registers the ".mesh" loader with Resources.
void RegisterMeshLoader();

}  // namespace engine
