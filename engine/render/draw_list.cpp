#include "engine/render/draw_list.h"

#include <algorithm>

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
        for (const std::shared_ptr<Material>& material : renderer->sharedMaterials()) {
            if (!material) continue;
            const int queue = material->renderQueue();
            if (BackToFront(queue) && !distanceKnown) {
                distance = glm::dot(renderer->bounds().center - eye, forward);
                distanceKnown = true;
            }
            entries_.push_back(
                {item, material.get(), queue, renderer->sortingOrder, distance, sequence++});
        }
    }
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (BackToFront(a.queue) && a.distance != b.distance) return a.distance > b.distance;
        return a.sequence < b.sequence;
    });
}

void DrawList::Submit(RenderDevice& device) const {
    for (const Entry& e : entries_)
        device.Draw(*e.item.mesh, *e.material, e.item.objectToWorld, e.item.skin);
}

void DrawList::AddTo(ContentHash& hash) const {
    for (const Entry& e : entries_) {
        hash.Add(e.item.mesh->anyVersion());
        hash.Add(e.item.objectToWorld);
        const std::size_t bones = e.item.skin ? e.item.skin->size() : 0;
        hash.Add(bones);
        if (bones) hash.AddBytes(e.item.skin->data(), bones * sizeof(glm::mat4));
        e.material->AddTo(hash);
    }
}

}  // namespace engine
