#pragma once
// A mesh as assetgen builds it: positions, 8-bit vertex colours with the shading baked in,
// optional texture coordinates and triangles; written as the game's .mesh JSON.
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/color.h"

namespace assetgen {

struct MeshData {
    std::vector<glm::vec3> vertices;
    std::vector<engine::Color32> colors;
    std::vector<glm::vec2> uv;  // empty, or one per vertex
    std::vector<int> triangles;

    int AddVertex(const glm::vec3& position, engine::Color32 color);
    void AddTriangle(int a, int b, int c);
    /// Appends `other`, offsetting its triangle indices.
    void Append(const MeshData& other);
    /// Moves every vertex by `offset` (to put a part into its object's space).
    void Translate(const glm::vec3& offset);

    nlohmann::json ToJson() const;
};

class AssetWriter;
/// Writes `mesh` as `resourcePath` + ".mesh" and returns `resourcePath` for the MeshFilter.
std::string WriteMeshAsset(AssetWriter& out, const std::string& resourcePath, const MeshData& mesh);

}  // namespace assetgen
