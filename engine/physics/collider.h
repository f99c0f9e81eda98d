#pragma once
// Base of the shapes that rays can hit. A collider takes part in ray casts while it is enabled
// (Component::SetEnabled) and its object is active; it has no per-frame work.
#include "engine/core/bounds.h"
#include "engine/core/component.h"
#include "engine/physics/ray.h"
#include "engine/physics/raycast_hit.h"

namespace engine {

class Collider : public Component {
  public:
    /// World-space axis-aligned box around the shape, computed from the current transform.
    virtual Bounds bounds() const = 0;

    /// Casts `ray` against this collider only. False when the collider is disabled or its
    /// object inactive, when the ray misses, when the hit lies beyond `maxDistance`, and when
    /// the ray starts inside the shape (a ray leaving a collider does not hit it).
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const;

  protected:
    /// The shape test itself; `hit.collider` is filled in by Raycast.
    virtual bool IntersectRay(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;
    bool wantsUpdates() const override { return false; }
};

}  // namespace engine
