/*
 * Walks the strands once, appending each ribbon's arrays to growing ones, then fills a new mesh
 * that the caller shares ownership of. The ribbons are only read. Each strand must be non-null and
 * already have its line renderer and mesh.
 */
#include "game/hair/mesh_merger.h"

#include "engine/render/mesh.h"
#include "game/hair/custom_line_renderer.h"
#include "game/hair/hair.h"

namespace salon {

std::shared_ptr<engine::Mesh> MeshMerger::Merge(const std::vector<Hair*>& strands,
                                                std::string name) const {
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec2> uv;
    std::vector<engine::Color32> colors;
    std::vector<int> triangles;
    std::vector<engine::BoneWeight> weights;
    for (std::size_t k = 0; k < strands.size(); ++k) {
        const engine::Mesh& ribbon = *strands[k]->customLineRenderer->m_Mesh;
        // With ribbons of 8 and 6 vertices, first is 0 and then 8, so index 2 of the second ribbon
        // becomes 10.
        const int first = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), ribbon.vertices().begin(), ribbon.vertices().end());
        uv.insert(uv.end(), ribbon.uv().begin(), ribbon.uv().end());
        colors.insert(colors.end(), ribbon.colors32().begin(), ribbon.colors32().end());
        for (int index : ribbon.triangles()) triangles.push_back(first + index);
        // resize fills only the entries it adds, so earlier strands keep their bone numbers and
        // the weights stay level with the vertices.
        weights.resize(vertices.size(), engine::BoneWeight{static_cast<int>(k), 1.0f});
    }
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = std::move(name);
    mesh->SetVertices(vertices);
    mesh->SetUV(uv);
    mesh->SetColors32(colors);
    mesh->SetTriangles(triangles);
    mesh->SetBoneWeights(weights);
    mesh->SetBindposes(std::vector<glm::mat4>(strands.size(), glm::mat4(1.0f)));
    mesh->RecalculateBounds();
    mesh->RecalculateNormals();
    return mesh;
}

}  // namespace salon
