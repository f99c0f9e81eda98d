/*
 * Looks up the mesh of the neighbouring MeshFilter anew on each call, so a swapped mesh shows up
 * without any notification.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"

namespace engine {

const Mesh* MeshRenderer::FilterMesh() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    return filter ? filter->mesh().get() : nullptr;
}

Bounds MeshRenderer::bounds() const {
    const Mesh* mesh = FilterMesh();
    const glm::mat4 m = transform()->localToWorldMatrix();
    // Without a mesh the box is a point at the object's position, which is the matrix's fourth
    // column.
    return mesh ? TransformBounds(mesh->bounds(), m) : Bounds{glm::vec3(m[3]), glm::vec3(0.0f)};
}

bool MeshRenderer::PrepareDraw(const Camera&, RenderItem& item) {
    item.mesh = FilterMesh();
    item.objectToWorld = transform()->localToWorldMatrix();
    item.skin = nullptr;
    return item.mesh != nullptr;
}

}  // namespace engine
