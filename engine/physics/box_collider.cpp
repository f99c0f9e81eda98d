#include "engine/physics/box_collider.h"

#include <cmath>
#include <limits>

#include "engine/core/archive.h"
#include "engine/core/transform.h"

namespace engine {

std::array<glm::vec3, 8> BoxCollider::worldCorners() const {
    const glm::mat4 toWorld = transform()->localToWorldMatrix();
    const glm::vec3 half = size * 0.5f;
    std::array<glm::vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        glm::vec3 sign((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
        corners[i] = glm::vec3(toWorld * glm::vec4(center + sign * half, 1.0f));
    }
    return corners;
}

Bounds BoxCollider::bounds() const {
    const auto corners = worldCorners();
    glm::vec3 lo = corners[0], hi = corners[0];
    for (const glm::vec3& c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    return Bounds::FromMinMax(lo, hi);
}

bool BoxCollider::IntersectRay(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const glm::mat4 toWorld = transform()->localToWorldMatrix();
    // A box squashed flat on some axis has no inside to hit.
    if (std::abs(glm::determinant(glm::mat3(toWorld))) < 1e-12f) return false;
    const glm::mat4 toLocal = glm::inverse(toWorld);
    // The local direction is not renormalized, so a ray parameter means the same point (and
    // the same world distance) in both spaces.
    const glm::vec3 o = glm::vec3(toLocal * glm::vec4(ray.origin, 1.0f));
    const glm::vec3 d = glm::vec3(toLocal * glm::vec4(ray.direction, 0.0f));
    const glm::vec3 lo = center - glm::abs(size) * 0.5f;
    const glm::vec3 hi = center + glm::abs(size) * 0.5f;

    float tEnter = -std::numeric_limits<float>::infinity();
    float tExit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        if (d[axis] == 0.0f) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis]) return false;
            continue;
        }
        float t0 = (lo[axis] - o[axis]) / d[axis];
        float t1 = (hi[axis] - o[axis]) / d[axis];
        // Entering through the low face means travelling toward +axis: the normal is -axis.
        float sign = -1.0f;
        if (t0 > t1) {
            std::swap(t0, t1);
            sign = 1.0f;
        }
        if (t0 > tEnter) {
            tEnter = t0;
            enterAxis = axis;
            enterSign = sign;
        }
        tExit = std::min(tExit, t1);
        if (tEnter > tExit) return false;
    }
    if (enterAxis < 0 || tEnter < 0.0f || tEnter > maxDistance) return false;

    glm::vec3 localNormal(0.0f);
    localNormal[enterAxis] = enterSign;
    // Normals transform by the inverse transpose so they stay perpendicular under scaling.
    const glm::mat3 normalMatrix = glm::transpose(glm::mat3(toLocal));
    hit.normal = glm::normalize(normalMatrix * localNormal);
    hit.distance = tEnter;
    hit.point = ray.GetPoint(tEnter);
    return true;
}

void BoxCollider::Reflect(Archive& a) {
    a.Field("center", center);
    a.Field("size", size);
}

}  // namespace engine
