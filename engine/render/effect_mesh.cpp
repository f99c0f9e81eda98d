/*
 * Builds camera-facing ribbons and quads on the CPU and hands them to a mesh. BuildRibbon, or
 * BeginQuads followed by SetQuad for each quad, fills the position, colour and uv arrays, and
 * CommitTo passes them on. Both ways size the arrays through Resize, which rewrites the index list
 * only when the layout or vertex count changes and flags it for the next commit. Until that commit
 * the mesh still has the geometry handed over before.
 */
#include "engine/render/effect_mesh.h"

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

// The camera looks down its local -Z axis, so forward is the rotated (0, 0, -1).
Viewer Viewer::Of(const Camera& camera) {
    const Transform* t = camera.transform();
    const glm::quat rotation = t->rotation();
    return {t->position(), rotation * glm::vec3(0.0f, 0.0f, -1.0f),
            rotation * glm::vec3(1.0f, 0.0f, 0.0f), rotation * glm::vec3(0.0f, 1.0f, 0.0f),
            camera.orthographic};
}

// Orthographic view rays are parallel, so the direction is the same for all points. A point
// practically at the eye gets it too, which avoids dividing by zero.
glm::vec3 Viewer::ToEye(const glm::vec3& point) const {
    if (orthographic) return -forward;
    const glm::vec3 d = position - point;
    const float length = glm::length(d);
    return length > 1e-6f ? d / length : -forward;
}

EffectMesh::EffectMesh() : mesh_(std::make_shared<Mesh>()) {
    mesh_->name = "Effect";
}

void EffectMesh::Reserve(int vertices) {
    const auto n = static_cast<std::size_t>(std::max(vertices, 0));
    // The mesh's own arrays keep the room of the largest ones handed to them (and grow one
    // exact size at a time otherwise), so hand them full-size arrays once, then empty ones.
    positions_.assign(n, glm::vec3(0.0f));
    colors_.assign(n, Color32{});
    uv_.assign(n, glm::vec2(0.0f));
    triangles_.assign(n * 3, 0);  // six indices per two vertices of a ribbon (per four of quads)
    auto handOver = [this] {
        mesh_->SetVertices(positions_);
        mesh_->SetColors32(colors_);
        mesh_->SetUV(uv_);
        mesh_->SetTriangles(triangles_);
    };
    handOver();
    positions_.clear();
    colors_.clear();
    uv_.clear();
    triangles_.clear();
    handOver();
    // No build asks for None, so the next Resize cannot return early and keep the emptied index
    // list.
    layout_ = Layout::None;
    trianglesChanged_ = true;
}

void EffectMesh::Resize(Layout layout, int vertices) {
    const auto n = static_cast<std::size_t>(vertices);
    if (layout == layout_ && positions_.size() == n) return;
    layout_ = layout;
    positions_.resize(n);
    colors_.resize(n);
    uv_.resize(n);
    triangles_.clear();
    // Three points give 6 vertices and the triangles 0 1 3, 0 3 2, 2 3 5, 2 5 4; the loop stops at
    // v = 4, which has no following pair.
    if (layout == Layout::Ribbon) {
        // Each segment joins this point's pair of vertices to the next point's.
        for (int v = 0; v + 3 < vertices; v += 2)
            triangles_.insert(triangles_.end(), {v, v + 1, v + 3, v, v + 3, v + 2});
    } else {
        for (int v = 0; v + 3 < vertices; v += 4)
            triangles_.insert(triangles_.end(), {v, v + 1, v + 2, v, v + 2, v + 3});
    }
    trianglesChanged_ = true;
}

void EffectMesh::BuildRibbon(std::span<const RibbonPoint> points, const Viewer& viewer) {
    const int n = static_cast<int>(points.size());
    // Fewer than two points have no direction to run in, so the ribbon becomes empty rather than
    // keeping its old shape.
    Resize(Layout::Ribbon, n >= 2 ? n * 2 : 0);
    if (n < 2) return;
    glm::vec3 lastSide = viewer.up;
    for (int i = 0; i < n; ++i) {
        const RibbonPoint& p = points[i];
        // The direction runs from the previous point to the next, which smooths the corners; the
        // clamped indices make the end points use their single segment.
        const glm::vec3 along =
            points[std::min(i + 1, n - 1)].position - points[std::max(i - 1, 0)].position;
        // With the eye towards +Z and travel along +X the cross product is +Y, the left of travel;
        // swapping the operands would flip the strip and its uv.
        glm::vec3 side = glm::cross(viewer.ToEye(p.position), along);
        const float length = glm::length(side);
        // A point that doubles back or runs straight at the eye keeps the previous side.
        side = length > 1e-6f ? side / length : lastSide;
        lastSide = side;
        const glm::vec3 half = side * (p.width * 0.5f);
        positions_[2 * i] = p.position + half;
        positions_[2 * i + 1] = p.position - half;
        colors_[2 * i] = colors_[2 * i + 1] = p.color;
        uv_[2 * i] = {p.u, 1.0f};
        uv_[2 * i + 1] = {p.u, 0.0f};
    }
}

void EffectMesh::BeginQuads(int quads) {
    Resize(Layout::Quads, quads * 4);
}

// `index` must be below the count given to BeginQuads, as nothing is checked here. The corners run
// lower left, lower right, upper right, upper left, the order Resize's triangles expect.
void EffectMesh::SetQuad(int index, const glm::vec3& center, const glm::vec3& right,
                         const glm::vec3& up, Color32 color) {
    const auto v = static_cast<std::size_t>(index) * 4;
    positions_[v] = center - right - up;
    positions_[v + 1] = center + right - up;
    positions_[v + 2] = center + right + up;
    positions_[v + 3] = center - right + up;
    uv_[v] = {0.0f, 0.0f};
    uv_[v + 1] = {1.0f, 0.0f};
    uv_[v + 2] = {1.0f, 1.0f};
    uv_[v + 3] = {0.0f, 1.0f};
    for (std::size_t k = 0; k < 4; ++k) colors_[v + k] = color;
}

// `t` also becomes the texture coordinate. Widths 0.4 to 0 at t = 0.25 give 0.3.
RibbonPoint RibbonPoint::Along(const glm::vec3& position, float t, float startWidth, float endWidth,
                               const Color& startColor, const Color& endColor) {
    return {position, startWidth + (endWidth - startWidth) * t,
            Color::Lerp(startColor, endColor, t).ToColor32(), t};
}

void EffectMesh::CommitTo(RenderItem& item) {
    mesh_->SetVertices(positions_);
    mesh_->SetColors32(colors_);
    mesh_->SetUV(uv_);
    if (trianglesChanged_) {
        mesh_->SetTriangles(triangles_);
        trianglesChanged_ = false;
    }
    mesh_->RecalculateBounds();
    item.mesh = mesh_.get();
    // The vertices are in world space already, so any other matrix would move them twice.
    item.objectToWorld = glm::mat4(1.0f);
    item.skin = nullptr;
}

void UseTransparentMaterialUnlessSet(Renderer& renderer) {
    if (!renderer.sharedMaterial())
        renderer.SetSharedMaterial(std::make_shared<Material>(Shader::Find("Unlit/Transparent")));
}

}  // namespace engine
