#include "engine/render/draw_list.h"

#include <algorithm>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/content_hash.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_device.h"

namespace engine {
namespace {

bool BackToFront(int queue) {
    return queue >= Shader::kTransparentQueue;
}

}  // namespace

void DrawList::Build(const Camera& camera, const std::vector<Renderer*>& renderers, int layers) {
    entries_.clear();
    const glm::vec3 eye = camera.transform()->position();
    const glm::vec3 forward = camera.forward();
    std::uint32_t sequence = 0;
    for (Renderer* renderer : renderers) {
        if ((layers & (1 << renderer->gameObject()->layer())) == 0) continue;
        if (!renderer->IsVisibleTo(camera)) continue;
        RenderItem item;
        if (!renderer->PrepareDraw(camera, item) || !item.mesh) continue;
        float distance = 0.0f;
        bool distanceKnown = false;
        int slot = -1;
        for (const std::shared_ptr<Material>& material : renderer->sharedMaterials()) {
            ++slot;
            if (!material) continue;
            const int queue = material->renderQueue();
            if (BackToFront(queue) && !distanceKnown) {
                distance = glm::dot(renderer->bounds().center - eye, forward);
                distanceKnown = true;
            }
            entries_.push_back({item, renderer, slot, material.get(), queue, renderer->sortingOrder,
                                distance, sequence++});
        }
    }
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (BackToFront(a.queue) && a.distance != b.distance) return a.distance > b.distance;
        return a.sequence < b.sequence;
    });
}

void DrawList::Submit(RenderDevice& device, const std::vector<bool>* only) const {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (only && !(*only)[i]) continue;
        const Entry& e = entries_[i];
        device.Draw(*e.item.mesh, *e.material, e.item.objectToWorld, e.item.skin);
    }
}

void DrawList::AddEntry(ContentHash& hash, const Entry& e) {
    hash.Add(e.item.mesh->anyVersion());
    hash.Add(e.item.objectToWorld);
    const std::size_t bones = e.item.skin ? e.item.skin->size() : 0;
    hash.Add(bones);
    if (bones) hash.AddBytes(e.item.skin->data(), bones * sizeof(glm::mat4));
    e.material->AddTo(hash);
}

void DrawList::AddTo(ContentHash& hash) const {
    for (const Entry& e : entries_) AddEntry(hash, e);
}

std::uint64_t DrawList::HashOf(std::size_t i) const {
    ContentHash hash;
    AddEntry(hash, entries_[i]);
    return hash.value();
}

namespace {

/// Pixels of a viewport (x, y, width, height within it) that a box of NDC points can touch.
glm::ivec4 PixelsOf(glm::vec2 lo, glm::vec2 hi, const glm::ivec4& viewport) {
    if (hi.x < lo.x) return {0, 0, 0, 0};
    const glm::vec2 size(viewport.z, viewport.w);
    const glm::ivec2 a(
        glm::clamp(glm::floor((lo * 0.5f + 0.5f) * size) - 1.0f, glm::vec2(0.0f), size));
    const glm::ivec2 b(
        glm::clamp(glm::ceil((hi * 0.5f + 0.5f) * size) + 1.0f, glm::vec2(0.0f), size));
    if (b.x <= a.x || b.y <= a.y) return {0, 0, 0, 0};
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

template <typename T>
void AddAt(ContentHash& hash, const std::vector<T>& values, std::size_t at) {
    if (at < values.size()) hash.Add(values[at]);
}

}  // namespace

bool DrawList::PartsOf(std::size_t i, const glm::mat4& viewProjection, const glm::ivec4& viewport,
                       Parts& parts) const {
    parts.hashes.clear();
    parts.rects.clear();
    const RenderItem& item = entries_[i].item;
    const Mesh& mesh = *item.mesh;
    const std::vector<BoneWeight>& weights = mesh.boneWeights();
    const std::vector<glm::vec3>& vertices = mesh.vertices();
    if (!item.skin || item.skin->empty() || weights.size() != vertices.size()) return false;
    const std::size_t bones = item.skin->size();
    auto boneOf = [&](std::size_t v) {
        return std::min(static_cast<std::size_t>(std::max(weights[v].boneIndex0, 0)), bones - 1);
    };
    const std::vector<int>& triangles = mesh.triangles();
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const auto a = static_cast<std::size_t>(triangles[t]);
        const auto b = static_cast<std::size_t>(triangles[t + 1]);
        const auto c = static_cast<std::size_t>(triangles[t + 2]);
        if (std::max({a, b, c}) >= vertices.size()) return false;
        if (boneOf(a) != boneOf(b) || boneOf(a) != boneOf(c)) return false;
    }
    std::vector<ContentHash> hashes(bones);
    std::vector<glm::vec2> lo(bones, glm::vec2(std::numeric_limits<float>::max()));
    std::vector<glm::vec2> hi(bones, glm::vec2(-std::numeric_limits<float>::max()));
    std::vector<bool> behind(bones, false);
    for (std::size_t b = 0; b < bones; ++b) hashes[b].Add((*item.skin)[b]);
    for (std::size_t v = 0; v < vertices.size(); ++v) {
        const std::size_t b = boneOf(v);
        ContentHash& h = hashes[b];
        h.Add(vertices[v]);
        AddAt(h, mesh.colors32(), v);
        AddAt(h, mesh.uv(), v);
        AddAt(h, mesh.normals(), v);
        const glm::vec4 clip = viewProjection * ((*item.skin)[b] * glm::vec4(vertices[v], 1.0f));
        if (!(clip.w > 1e-6f)) {
            behind[b] = true;
            continue;
        }
        lo[b] = glm::min(lo[b], glm::vec2(clip) / clip.w);
        hi[b] = glm::max(hi[b], glm::vec2(clip) / clip.w);
    }
    for (std::size_t b = 0; b < bones; ++b) {
        parts.hashes.push_back(hashes[b].value());
        parts.rects.push_back(behind[b] ? glm::ivec4(0, 0, viewport.z, viewport.w)
                                        : PixelsOf(lo[b], hi[b], viewport));
    }
    return true;
}

std::uint64_t DrawList::ShellHashOf(std::size_t i) const {
    const Entry& e = entries_[i];
    const Mesh& mesh = *e.item.mesh;
    ContentHash hash;
    hash.Add(&mesh);
    hash.Add(mesh.version(Mesh::kTriangles));
    hash.Add(mesh.version(Mesh::kBones));
    hash.Add(mesh.vertices().size());
    hash.Add(mesh.colors32().size());
    hash.Add(mesh.uv().size());
    hash.Add(mesh.normals().size());
    hash.Add(e.item.skin ? e.item.skin->size() : 0);
    e.material->AddTo(hash);
    return hash.value();
}

glm::ivec4 DrawList::ScreenRectOf(std::size_t i, const glm::mat4& viewProjection,
                                  const glm::ivec4& viewport) const {
    const RenderItem& item = entries_[i].item;
    const std::vector<glm::vec3>& vertices = item.mesh->vertices();
    const std::vector<BoneWeight>& weights = item.mesh->boneWeights();
    const glm::ivec4 whole(0, 0, viewport.z, viewport.w);
    const glm::mat4 placed = viewProjection * item.objectToWorld;
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    for (std::size_t v = 0; v < vertices.size(); ++v) {
        glm::vec4 clip;
        if (item.skin && !item.skin->empty()) {
            // As the vertex shader picks the bone; an index past the list never reaches it.
            const std::size_t bone =
                v < weights.size() ? static_cast<std::size_t>(std::max(weights[v].boneIndex0, 0))
                                   : 0;
            clip = viewProjection * ((*item.skin)[std::min(bone, item.skin->size() - 1)] *
                                     glm::vec4(vertices[v], 1.0f));
        } else {
            clip = placed * glm::vec4(vertices[v], 1.0f);
        }
        if (!(clip.w > 1e-6f)) return whole;
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        lo = glm::min(lo, ndc);
        hi = glm::max(hi, ndc);
    }
    return PixelsOf(lo, hi, viewport);
}

}  // namespace engine
