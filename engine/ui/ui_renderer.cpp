/*
 * Draws a UiMesh through the render device, one draw call per batch. Draw sets target and
 * projection, then pairs the nth batch with the nth slot, a Mesh and Material kept between frames,
 * and Fill copies the batch's vertices into that mesh. Because slots are matched by position, an
 * unchanged batch meets its own data from the last frame and is not set again.
 */
#include "engine/ui/ui_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_device.h"
#include "engine/ui/ui_mesh.h"

namespace engine {

UiRenderer::UiRenderer(RenderDevice& device) : device_(device) {}

UiRenderer::~UiRenderer() = default;

void UiRenderer::Fill(Mesh& target, const UiMesh& source, int firstVertex, int vertexCount) {
    positions_.resize(vertexCount);
    colors_.resize(vertexCount);
    uvs_.resize(vertexCount);
    const UiVertex* v = source.vertices().data() + firstVertex;
    for (int i = 0; i < vertexCount; ++i) {
        positions_[i] = v[i].position;
        colors_[i] = v[i].color;
        uvs_[i] = v[i].uv;
    }
    // Setting an array counts as a change; a screen that stands still sends nothing.
    if (target.vertices() != positions_) target.SetVertices(positions_);
    if (target.colors32() != colors_) target.SetColors32(colors_);
    if (target.uv() != uvs_) target.SetUV(uvs_);
    // Two triangles per quad. Indices count from 0 within the batch, as Fill copies from
    // firstVertex on.
    const std::size_t indexCount = static_cast<std::size_t>(vertexCount / 4) * 6;
    // The index pattern depends on the number of quads alone, so an equal size means equal
    // content. The second quad gives 4, 5, 6 and 4, 6, 7.
    if (target.triangles().size() != indexCount) {
        triangles_.clear();
        for (int q = 0; q < vertexCount / 4; ++q) {
            const int b = q * 4;
            triangles_.insert(triangles_.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
        }
        target.SetTriangles(triangles_);
    }
}

void UiRenderer::Draw(const UiMesh& mesh, int width, int height, const RenderTexture* target) {
    if (mesh.batches().empty() || width <= 0 || height <= 0) return;
    if (!device_.SetTarget(target, {0, 0, width, height})) return;
    // One unit per pixel with the origin at the lower left, matching the mesh's screen pixels,
    // hence the identity matrix for each draw.
    device_.SetViewProjection(
        glm::ortho(0.0f, float(width), 0.0f, float(height), -1000.0f, 1000.0f));
    // Looked up on the first draw that gets this far, then shared by all renderers.
    static const std::shared_ptr<Shader> overlay = Shader::Find("Unlit/Overlay");
    const glm::mat4 identity(1.0f);
    std::size_t slot = 0;
    for (const UiBatch& batch : mesh.batches()) {
        // Slots are only ever added, up to the largest number of batches drawn so far.
        if (slot == slots_.size()) {
            auto m = std::make_shared<Mesh>();
            m->name = "UiBatch";
            slots_.push_back({std::move(m), std::make_shared<Material>(overlay)});
        }
        Slot& s = slots_[slot++];
        Fill(*s.mesh, mesh, batch.firstVertex, batch.vertexCount);
        s.material->mainTexture = batch.texture;
        device_.Draw(*s.mesh, *s.material, identity);
    }
    // Batches left over from a busier frame hold no textures alive.
    for (; slot < slots_.size(); ++slot) slots_[slot].material->mainTexture.reset();
}

}  // namespace engine
