/*
 * Gathers the falling pieces in one list and rebuilds a single mesh from them once a frame. Add
 * files a piece and settles its layer for good; Rebuild drops the pieces that are gone, empties
 * the reused arrays, lets Append add each remaining piece layer by layer, and hands the result to
 * the mesh. Awake has to run first, since Rebuild writes to the mesh made there.
 */
#include "game/hair/hair_cutoff_batch.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "game/hair/custom_line_renderer.h"
#include "game/hair/hair_cutoff.h"

namespace salon {

HairCutoffBatch* HairCutoffBatch::InScene() {
    if (engine::GameObject* go = engine::GameObject::Find(kObjectName))
        if (auto* batch = go->GetComponent<HairCutoffBatch>()) return batch;
    return engine::GameObject::Create(kObjectName)->AddComponent<HairCutoffBatch>();
}

void HairCutoffBatch::Awake() {
    _mesh = std::make_shared<engine::Mesh>();
    _mesh->name = "HairCutoffs";
    auto* filter = GetComponent<engine::MeshFilter>();
    if (!filter) filter = gameObject()->AddComponent<engine::MeshFilter>();
    filter->SetMesh(_mesh);
    engine::MeshRenderer* renderer = GetComponent<engine::MeshRenderer>();
    if (!renderer) renderer = gameObject()->AddComponent<engine::MeshRenderer>();
    renderer->SetEnabled(false);  // nothing falls yet
    _renderer = renderer;
}

engine::MeshRenderer* HairCutoffBatch::meshRenderer() const {
    return _renderer.get();
}

void HairCutoffBatch::Add(HairCutoff* piece) {
    if (!piece) return;
    // The layer is decided once, from where the piece is when added, so it does not jump in depth
    // while it falls past the head's outline.
    _pieces.push_back({piece, !piece->fromBackHair || !HiddenByHead(piece->middle())});
    // The hair material exists once the first ribbon was made, which is before any cut.
    if (_renderer && !_renderer->sharedMaterial() && CustomLineRenderer::mat)
        _renderer->SetSharedMaterial(CustomLineRenderer::mat);
}

// Dividing by the radii turns the ellipse into a unit circle. With centre (0, 0) and radii (2, 1),
// the point (1, 0.5) becomes (0.5, 0.5), whose squared length 0.5 is hidden; (2, 0) gives exactly
// 1 and is not. The radii are tested first, so there is no division by zero.
bool HairCutoffBatch::HiddenByHead(const glm::vec3& at) const {
    if (headRadii.x <= 0.0f || headRadii.y <= 0.0f) return false;
    const glm::vec2 d = (glm::vec2(at) - headCentre) / headRadii;
    return glm::dot(d, d) < 1.0f;
}

void HairCutoffBatch::Append(const Falling& falling, const glm::mat4& worldToBatch) {
    const HairCutoff& piece = *falling.piece;
    const engine::Mesh& mesh = *piece.mesh();
    // The piece's lowest z is what must reach frontDepth. With frontDepth 3, middle z 1 and half
    // size 0.5, depth is 0.5 and the piece moves by 2.5. A piece already beyond it is not pulled
    // back, and the default of minus infinity moves nothing.
    const float depth = piece.middle().z - piece.halfSize().z;
    const glm::vec3 forward(0.0f, 0.0f,
                            falling.inFront ? std::max(0.0f, frontDepth - depth) : 0.0f);
    // Read from the right: the piece is placed in the world, shifted along world z, then taken
    // into the batch's own space.
    const glm::mat4 toBatch =
        worldToBatch * glm::translate(glm::mat4(1.0f), forward) * piece.DrawMatrix();
    // Must be read before the vertices are appended, as the piece's triangle indices count from
    // its own first vertex.
    const int first = static_cast<int>(_vertices.size());
    for (const glm::vec3& v : mesh.vertices()) _vertices.push_back(toBatch * glm::vec4(v, 1));
    _colors.insert(_colors.end(), mesh.colors32().begin(), mesh.colors32().end());
    _uv.insert(_uv.end(), piece.drawnUV().begin(), piece.drawnUV().end());
    for (int index : mesh.triangles()) _triangles.push_back(first + index);
}

void HairCutoffBatch::Rebuild() {
    // A removed piece goes at once, not when its object is freed at the end of the frame.
    std::erase_if(_pieces, [](const Falling& falling) {
        const engine::Ref<HairCutoff>& piece = falling.piece;
        return !piece || piece->destroyRequested() || piece->gameObject()->destroyRequested() ||
               !piece->mesh();
    });
    // When the last piece has just gone, _drawn still holds the old count, so one more pass
    // empties the mesh and turns the renderer off; after that, idle frames stop here.
    if (_pieces.empty() && _drawn == 0) return;
    _vertices.clear();
    _colors.clear();
    _uv.clear();
    _triangles.clear();
    const glm::mat4 worldToBatch = transform()->worldToLocalMatrix();
    // The hair is see-through at its edges and later triangles are drawn over earlier ones.
    for (bool inFront : {false, true})
        for (const Falling& falling : _pieces)
            if (falling.inFront == inFront) Append(falling, worldToBatch);
    _drawn = static_cast<int>(_pieces.size());
    _mesh->SetVertices(_vertices);
    _mesh->SetColors32(_colors);
    _mesh->SetUV(_uv);
    _mesh->SetTriangles(_triangles);
    _mesh->RecalculateBounds();  // the transparent batch sorts by it
    if (_renderer) _renderer->SetEnabled(!_triangles.empty());
}

}  // namespace salon
