#pragma once
// What a ray cast found: where, how far along the ray, the surface normal there and the
// collider. The collider pointer is valid for the current frame only; keep a Ref for longer.
#include <glm/glm.hpp>

namespace engine {

class Collider;
class Transform;

struct RaycastHit {
    glm::vec3 point{0.0f};
    /// Unit surface normal at `point`, world space, pointing out of the collider.
    glm::vec3 normal{0.0f};
    /// World distance from the ray origin to `point`.
    float distance = 0.0f;
    Collider* collider = nullptr;

    Transform* transform() const;
};

}  // namespace engine
