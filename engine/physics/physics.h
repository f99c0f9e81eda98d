#pragma once
// Ray casts against every collider of the loaded scenes. There is no physics world to step:
// colliders are read where their transforms put them at the moment of the cast.
#include <limits>
#include <vector>

#include "engine/physics/ray.h"
#include "engine/physics/raycast_hit.h"

namespace engine {

class Physics {
  public:
    /// Layers 0..31; layer 2 ("Ignore Raycast") is left out unless a mask asks for it.
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
    static constexpr int kAllLayers = ~0;

    /// Nearest hit of `ray` among the enabled colliders on active objects whose layer is in
    /// `layerMask`, within `maxDistance`. Of two hits at the same distance the one met first
    /// in hierarchy order (persistent scene first) wins. Cost: one walk over all objects.
    static bool Raycast(const Ray& ray, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity(),
                        int layerMask = kDefaultRaycastLayers);

    /// Every hit of the same query, nearest first.
    static std::vector<RaycastHit> RaycastAll(
        const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
        int layerMask = kDefaultRaycastLayers);
};

}  // namespace engine
