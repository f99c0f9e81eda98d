/*
 * Works out a sphere's bounds and ray hits from a world centre and radius that are derived anew
 * from the transform on each call.
 */
#include "engine/physics/sphere_collider.h"

#include <cmath>

#include "engine/core/archive.h"
#include "engine/core/transform.h"

namespace engine {

glm::vec3 SphereCollider::worldCenter() const {
    return transform()->TransformPoint(center);
}

float SphereCollider::worldRadius() const {
    const glm::vec3 s = glm::abs(transform()->lossyScale());
    // The absolute values keep a mirrored scale or a negative radius from giving a negative size.
    return std::abs(radius) * std::max({s.x, s.y, s.z});
}

Bounds SphereCollider::bounds() const {
    return {worldCenter(), glm::vec3(worldRadius())};
}

bool SphereCollider::IntersectRay(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const glm::vec3 c = worldCenter();
    const float r = worldRadius();
    const glm::vec3 toOrigin = ray.origin - c;
    const float c2 = glm::dot(toOrigin, toOrigin) - r * r;
    if (c2 <= 0.0f) return false;  // starts inside
    const float b = glm::dot(toOrigin, ray.direction);
    if (b >= 0.0f) return false;  // sphere behind or moving away
    const float disc = b * b - c2;
    if (disc < 0.0f) return false;
    // The smaller root of t*t + 2*b*t + c2 = 0 is the entry point. With the centre 5 ahead and
    // radius 1, c2 = 24, b = -5 and disc = 1, so t = 4.
    const float t = -b - std::sqrt(disc);
    if (t > maxDistance) return false;
    hit.distance = t;
    hit.point = ray.GetPoint(t);
    // A zero radius can still be hit dead centre; dividing by it would spoil the normal.
    hit.normal = r > 0.0f ? (hit.point - c) / r : -ray.direction;
    return true;
}

void SphereCollider::Reflect(Archive& a) {
    a.Field("center", center);
    a.Field("radius", radius);
}

}  // namespace engine
