#pragma once
// A sphere around a local-space centre. Scaling stretches it evenly by the largest axis of the
// object's lossy scale, so it stays a sphere.
#include "engine/physics/collider.h"

namespace engine {

class SphereCollider final : public Collider {
  public:
    /// Local-space centre and radius (before scaling).
    glm::vec3 center{0.0f};
    float radius = 0.5f;

    glm::vec3 worldCenter() const;
    float worldRadius() const;
    Bounds bounds() const override;

    ENGINE_COMPONENT_NAME(SphereCollider)
    void Reflect(Archive& archive) override;

  protected:
    bool IntersectRay(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
};

}  // namespace engine
