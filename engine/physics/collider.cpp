/*
 * Puts the checks shared by the collider shapes in front of their own IntersectRay, and writes the
 * caller's `hit` only when the cast succeeds.
 */
#include "engine/physics/collider.h"

#include "engine/core/game_object.h"

namespace engine {

Transform* RaycastHit::transform() const {
    return collider ? collider->transform() : nullptr;
}

bool Collider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    // The negated >= also refuses a NaN distance, which `maxDistance < 0` would let through.
    if (!isActiveAndEnabled() || ray.direction == glm::vec3(0.0f) || !(maxDistance >= 0.0f))
        return false;
    RaycastHit found;
    if (!IntersectRay(ray, maxDistance, found)) return false;
    found.collider = const_cast<Collider*>(this);
    hit = found;
    return true;
}

}  // namespace engine
