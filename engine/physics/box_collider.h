#pragma once
// A box in the object's local space, placed by the object's full local-to-world transform, so
// rotated, scaled and parented boxes are hit where they are drawn.
#include <array>

#include "engine/physics/collider.h"

namespace engine {

class BoxCollider final : public Collider {
  public:
    /// Local-space centre and full size of the box.
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

    /// Smallest world box around the eight transformed corners.
    Bounds bounds() const override;
    /// The eight corners in world space (bit 0 of the index picks +x, bit 1 +y, bit 2 +z).
    std::array<glm::vec3, 8> worldCorners() const;

    ENGINE_COMPONENT_NAME(BoxCollider)
    void Reflect(Archive& archive) override;

  protected:
    bool IntersectRay(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
};

}  // namespace engine
