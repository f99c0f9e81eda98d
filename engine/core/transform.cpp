/*
 * Stores each placement relative to the parent and works out world values by walking the parent
 * chain on every call. World setters convert back into the parent's space, then call Changed,
 * which renews this transform's version and the parent's childrenVersion so that caches notice.
 * SetParent keeps three things in step: the parent links, the scene's list of roots and the active
 * state of the object.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/archive.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace engine {

// One counter serves all transforms, so two of them cannot show the same version. It starts at 1,
// which leaves 0 free.
std::uint64_t Transform::NextVersion() {
    static std::uint64_t last = 0;
    return ++last;
}

// Scale applies first, then rotation, then translation. With scale 2, a quarter turn in z and
// position (5,0,0), the point (1,0,0) goes to (2,0,0), (0,2,0) and finally (5,2,0).
glm::mat4 Transform::localMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_);
    m *= glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

glm::mat4 Transform::localToWorldMatrix() const {
    glm::mat4 m = localMatrix();
    // Each ancestor multiplies from the left, because its matrix applies after those below it.
    for (const Transform* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
    return m;
}

glm::mat4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

glm::vec3 Transform::position() const {
    // localPosition_ is already expressed in the parent's space, so the parent's matrix is the one
    // to apply, not this transform's own.
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

glm::quat Transform::rotation() const {
    glm::quat r = localRotation_;
    for (const Transform* p = parent_; p; p = p->parent_) r = p->localRotation_ * r;
    return r;
}

glm::vec3 Transform::lossyScale() const {
    glm::vec3 s = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_) s *= p->localScale_;
    return s;
}

void Transform::SetPosition(const glm::vec3& worldPosition) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPosition) : worldPosition;
    Changed();
}

void Transform::SetRotation(const glm::quat& worldRotation) {
    // World rotation is parent times local, so the parent's part is taken off on the left. Under a
    // parent turned 30 degrees in z, a wanted 90 gives a local 60.
    localRotation_ = parent_ ? glm::inverse(parent_->rotation()) * worldRotation : worldRotation;
    Changed();
}

namespace {
// Euler angles apply z first, then x, then y (R = Ry · Rx · Rz): a flat object turning in z
// reads back its z angle unchanged.
glm::vec3 ToDegrees(const glm::quat& q) {
    glm::mat3 m = glm::mat3_cast(q);  // m[column][row]
    // Rounding can push the entry slightly past 1, where asin would return NaN.
    float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    glm::vec3 e;
    e.x = std::asin(sx);
    // asin keeps x within -90 to 90, so its cosine is not negative and cancels out of both atan2
    // calls. Angles outside that range read back in another form of the same rotation: (100, 0, 0)
    // returns as (80, 180, 180).
    if (std::abs(sx) < 0.9999f) {
        e.y = std::atan2(m[2][0], m[2][2]);
        e.z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: y and z turn about the same axis, so z takes none.
        e.y = std::atan2(-m[0][2], m[0][0]);
        e.z = 0.0f;
    }
    e = glm::degrees(e);
    for (int i = 0; i < 3; ++i) {
        if (e[i] < 0.0f) e[i] += 360.0f;
        // Not an else: a tiny negative angle plus 360 can round to exactly 360, which must become
        // 0 to stay below 360.
        if (e[i] >= 360.0f) e[i] -= 360.0f;
    }
    return e;
}
glm::quat FromDegrees(const glm::vec3& degrees) {
    glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}
}  // namespace

glm::vec3 Transform::localEulerAngles() const {
    return ToDegrees(localRotation_);
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    localRotation_ = FromDegrees(degrees);
    Changed();
}
glm::vec3 Transform::eulerAngles() const {
    return ToDegrees(rotation());
}
void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(FromDegrees(degrees));
}

void Transform::RotateZ(float degrees) {
    // Multiplying on the right turns about the object's own z axis; on the left it would be the
    // parent's.
    localRotation_ = localRotation_ * glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1));
    Changed();
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& local) const {
    return rotation() * local;
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& world) const {
    return glm::inverse(rotation()) * world;
}

// Updates the parent's side alone; the caller must set the child's parent_ itself.
void Transform::DetachChild(Transform* child) {
    std::erase(children_, child);
    childrenVersion_ = NextVersion();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Error("child index " + std::to_string(index) + " out of range under " +
                   gameObject()->name());
        return nullptr;
    }
    return children_[index];
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Asking for the current parent changes nothing, not even the place among the siblings.
    if (parent == parent_) return;
    // IsChildOf counts the transform itself, so this one test refuses both self-parenting and a
    // loop.
    if (parent && parent->IsChildOf(this)) {
        Log::Warning("cannot parent " + gameObject()->name() + " under itself or its child " +
                     parent->gameObject()->name());
        return;
    }
    // World values follow from the parent chain, so they must be taken before any link changes.
    glm::mat4 world = localToWorldMatrix();
    glm::quat worldRotation = rotation();
    GameObject* go = gameObject();
    bool wasActive = go->activeInHierarchy();
    // MoveRootTo works on roots, so a child is first detached and made a root of its old scene.
    // The steps below then handle it like any other root.
    if (parent && parent->gameObject()->scene() != go->scene()) {
        if (parent_) {
            parent_->DetachChild(this);
            parent_ = nullptr;
            go->scene()->AddRoot(go);
        }
        go->scene()->MoveRootTo(go, *parent->gameObject()->scene());
    }
    if (parent_)
        parent_->DetachChild(this);
    else
        go->scene()->RemoveRoot(go);
    parent_ = parent;
    // Must follow the assignment to parent_, so that the new parent's childrenVersion is renewed;
    // DetachChild has already renewed the old parent's.
    Changed();
    if (parent_)
        parent_->children_.push_back(this);
    else
        go->scene()->AddRoot(go);
    if (worldPositionStays) {
        glm::mat4 local = parent_ ? parent_->worldToLocalMatrix() * world : world;
        localPosition_ = glm::vec3(local[3]);
        glm::vec3 sx(local[0]), sy(local[1]), sz(local[2]);
        // Lengths lose the sign, so a mirrored matrix, known by its negative determinant, gets its
        // minus on x. A scale of (1,-2,1) comes back as (-1,2,1) with a half turn in z, which is
        // the same placement.
        localScale_ = {glm::length(sx), glm::length(sy), glm::length(sz)};
        if (glm::determinant(glm::mat3(local)) < 0.0f) localScale_.x = -localScale_.x;
        // A zero scale leaves no axis to read the rotation from; take it from the rotations.
        if (std::abs(localScale_.x * localScale_.y * localScale_.z) > 1e-12f) {
            glm::mat3 rot(sx / localScale_.x, sy / localScale_.y, sz / localScale_.z);
            localRotation_ = glm::normalize(glm::quat_cast(rot));
        } else {
            localRotation_ =
                parent_ ? glm::inverse(parent_->rotation()) * worldRotation : worldRotation;
        }
    }
    // Compares the state before and after the move, so activation spreads only if it changed, for
    // instance when an active object lands under an inactive parent.
    if (wasActive != go->activeInHierarchy()) go->PropagateActivation(go->activeInHierarchy());
}

int Transform::GetSiblingIndex() const {
    // Roots have no parent list to search; their order is the scene's.
    if (!parent_) {
        const auto& roots = gameObject()->scene()->rootObjects();
        auto it = std::find(roots.begin(), roots.end(), gameObject());
        return static_cast<int>(it - roots.begin());
    }
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

// True for the transform itself as well, and false for a null ancestor, since the walk stops
// before comparing null.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::Find(std::string_view name) const {
    // With several children of the same name, the first in sibling order wins; grandchildren are
    // not searched.
    for (Transform* c : children_)
        if (c->gameObject()->name() == name) return c;
    return nullptr;
}

void Transform::Reflect(Archive& a) {
    a.Field("localPosition", localPosition_);
    a.Field("localRotation", localRotation_);
    a.Field("localScale", localScale_);
    // The archive may have put new values into the fields directly, past the setters, so the
    // version is renewed here.
    Changed();
}

}  // namespace engine
