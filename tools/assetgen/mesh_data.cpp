/*
 * Collects vertices, colours and triangles in parallel lists and turns them into the flat arrays
 * of the mesh JSON. Shapes add vertices first and use the returned indices for triangles; finished
 * parts are moved with Translate and joined with Append before WriteMeshAsset saves the result.
 */
#include "mesh_data.h"

#include "asset_writer.h"

namespace assetgen {

int MeshData::AddVertex(const glm::vec3& position, engine::Color32 color) {
    vertices.push_back(position);
    colors.push_back(color);
    return static_cast<int>(vertices.size()) - 1;
}

void MeshData::AddTriangle(int a, int b, int c) {
    triangles.insert(triangles.end(), {a, b, c});
}

void MeshData::Append(const MeshData& other) {
    // Taken before the insertions: with 10 vertices already here, index 2 of the other mesh
    // becomes 12. Texture coordinates stay one per vertex only if both meshes have them or neither
    // does.
    const int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    colors.insert(colors.end(), other.colors.begin(), other.colors.end());
    uv.insert(uv.end(), other.uv.begin(), other.uv.end());
    for (int i : other.triangles) triangles.push_back(base + i);
}

void MeshData::Translate(const glm::vec3& offset) {
    for (glm::vec3& v : vertices) v += offset;
}

nlohmann::json MeshData::ToJson() const {
    nlohmann::json positions = nlohmann::json::array();
    // Flattened without nesting: vertex i fills entries 3i to 3i + 2, and its colour entries 4i to
    // 4i + 3.
    for (const glm::vec3& v : vertices)
        for (int i = 0; i < 3; ++i) positions.push_back(Rounded(v[i]));
    nlohmann::json rgba = nlohmann::json::array();
    for (const engine::Color32& c : colors) rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
    nlohmann::json doc = {{"vertices", positions}, {"colors", rgba}, {"triangles", triangles}};
    // Untextured meshes leave the key out altogether.
    if (!uv.empty()) {
        nlohmann::json coords = nlohmann::json::array();
        for (const glm::vec2& t : uv) coords.insert(coords.end(), {Rounded(t.x), Rounded(t.y)});
        doc["uv"] = coords;
    }
    return doc;
}

std::string WriteMeshAsset(AssetWriter& out, const std::string& resourcePath,
                           const MeshData& mesh) {
    out.Json(resourcePath + ".mesh", mesh.ToJson());
    return resourcePath;
}

}  // namespace assetgen
