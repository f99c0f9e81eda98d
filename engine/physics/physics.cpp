/*
 * Answers ray queries by walking the objects of the scenes and casting the ray against their
 * colliders one by one. Both queries share that walk and differ only in what their callback keeps:
 * the nearest hit or the whole list.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

namespace engine {
namespace {

// Calls `onHit` for every hit in hierarchy order.
template <typename OnHit>
void CastAgainstAll(const Ray& ray, float maxDistance, int layerMask, OnHit&& onHit) {
    Engine::Current().scenes().ForEachScene([&](Scene& scene) {
        for (GameObject* root : scene.rootObjects()) {
            root->VisitDepthFirst(false, [&](GameObject& go) {
                // One bit per layer: the default mask has bit 2 cleared, so an object on layer 2
                // yields 0 and its components are not looked at.
                if (layerMask & (1 << go.layer())) {
                    for (const auto& c : go.components()) {
                        auto* collider = dynamic_cast<Collider*>(c.get());
                        RaycastHit hit;
                        if (collider && !collider->destroyRequested() &&
                            collider->Raycast(ray, maxDistance, hit))
                            onHit(hit);
                    }
                }
                return true;
            });
        }
    });
}

}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    bool found = false;
    CastAgainstAll(ray, maxDistance, layerMask, [&](const RaycastHit& h) {
        // Strictly less, so a later hit at an equal distance does not replace the earlier one.
        if (!found || h.distance < hit.distance) hit = h;
        found = true;
    });
    return found;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    CastAgainstAll(ray, maxDistance, layerMask, [&](const RaycastHit& h) { hits.push_back(h); });
    // Stable, so hits at equal distances stay in hierarchy order and the first element agrees with
    // what Raycast picks.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance < b.distance;
    });
    return hits;
}

}  // namespace engine
