#pragma once
// Screen points (pixels, origin lower left) to the salon's world through the main camera.
#include <glm/glm.hpp>

namespace engine {
class GameObject;
}

namespace salon {

class FingerUtils {
  public:
    /// Where the main camera's ray through the point meets the plane z = 0. Without a main
    /// camera, or for a ray parallel to the plane, the origin.
    static glm::vec3 GetWorldPos(glm::vec2 screenPosition);
    /// The main camera's ray through the point against `target`'s collider only, up to 10.
    static bool tryPickObject(engine::GameObject* target, glm::vec2 screenPosition);
};

}  // namespace salon
