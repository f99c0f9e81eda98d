#pragma once
// Placement of a game object: local position, rotation and scale under an optional parent.
// World values are computed on demand by walking up the parents (hierarchies are shallow).
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace engine {

class Transform final : public Component {
  public:
    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    void SetLocalPosition(const glm::vec3& p) {
        localPosition_ = p;
        Changed();
    }
    void SetLocalRotation(const glm::quat& r) {
        localRotation_ = r;
        Changed();
    }
    void SetLocalScale(const glm::vec3& s) {
        localScale_ = s;
        Changed();
    }

    /// Takes a new value, never one any transform had before, whenever the local values or the
    /// parent may have changed: what was worked out from them holds while it reads the same.
    std::uint64_t version() const { return version_; }
    /// The same for the direct children: a new value whenever a child's version changes or a
    /// child comes or goes, so a cache over many children can see at once that all still hold.
    std::uint64_t childrenVersion() const { return childrenVersion_; }

    glm::vec3 position() const;
    glm::quat rotation() const;
    /// Product of the scales up the hierarchy (exact without rotated non-uniform parents).
    glm::vec3 lossyScale() const;
    void SetPosition(const glm::vec3& worldPosition);
    void SetRotation(const glm::quat& worldRotation);

    /// Euler angles in degrees (x, y, z); flat objects use z only.
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    /// Rotates by `degrees` about the local z axis (after the current rotation).
    void RotateZ(float degrees);

    glm::mat4 localMatrix() const;
    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    /// Directions ignore position and scale.
    glm::vec3 TransformDirection(const glm::vec3& local) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& world) const;

    Transform* parent() const { return parent_; }
    /// Re-parents (null = scene root), as the last child. With `worldPositionStays` the world
    /// placement is kept (exactly for parents without shear), else the local values are. A
    /// parent in another scene moves this object there. Parenting under itself or one of its
    /// children is refused with a warning.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    /// Null (and an error in the log) when `index` is out of range.
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    bool IsChildOf(const Transform* ancestor) const;
    /// Direct child with that name, or null.
    Transform* Find(std::string_view name) const;

    ENGINE_COMPONENT_NAME(Transform)
    void Reflect(Archive& archive) override;

  protected:
    bool wantsUpdates() const override { return false; }

  private:
    friend class GameObject;
    void DetachChild(Transform* child);
    void Changed() {
        version_ = NextVersion();
        if (parent_) parent_->childrenVersion_ = NextVersion();
    }
    static std::uint64_t NextVersion();

    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::uint64_t version_ = NextVersion();
    std::uint64_t childrenVersion_ = NextVersion();
};

}  // namespace engine
