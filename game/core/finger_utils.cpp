/*
 * Casts a ray from the main camera through a screen point, either onto the plane z = 0 or against
 * a single collider.
 */
#include "game/core/finger_utils.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"

namespace salon {

glm::vec3 FingerUtils::GetWorldPos(glm::vec2 screenPosition) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return glm::vec3(0.0f);
    engine::Ray ray = camera->ScreenPointToRay({screenPosition, 0.0f});
    // A ray almost parallel to the plane would divide by nearly zero below.
    if (std::abs(ray.direction.z) < 1e-8f) return glm::vec3(0.0f);
    // Solves origin.z + t * direction.z = 0 for t: an origin z of -10 and a direction z of 0.5
    // give t = 20.
    return ray.origin + ray.direction * (-ray.origin.z / ray.direction.z);
}

bool FingerUtils::tryPickObject(engine::GameObject* target, glm::vec2 screenPosition) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera || !target) return false;
    auto* collider = target->GetComponent<engine::Collider>();
    if (!collider) return false;
    engine::RaycastHit hit;
    return collider->Raycast(camera->ScreenPointToRay({screenPosition, 0.0f}), 10.0f, hit);
}

}  // namespace salon
