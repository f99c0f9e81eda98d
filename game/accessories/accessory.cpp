/*
 * Keeps a placed decoration attached to what it was dropped on, and makes it fall when it is let
 * go. InstallInHair and InstallInTarget choose between two exclusive states, didSnap and
 * isInstalled, and LateUpdate runs the matching follow step each frame. With both flags clear
 * neither step touches the transform, which leaves it to the box's drag or to the tweens of the
 * fall. DestroyAccessory starts those tweens, and RemoveMe deletes the object when the move ends.
 */
#include "game/accessories/accessory.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/core/archive.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "game/accessories/accessories.h"
#include "game/accessories/accessory_gestures.h"
#include "game/audio/sound_manager.h"
#include "game/hair/custom_line_renderer.h"
#include "game/hair/hair.h"

namespace salon {

namespace {
// The fall: a little up and aside, then well below the screen's bottom edge.
constexpr float kFallSeconds = 0.8f;
// Longer than the move, whose end at 0.8 s removes the item, so the turn is still under way when
// the item goes.
constexpr float kFallTurnSeconds = 1.0f;
constexpr float kFallDrop = 2.8f;
constexpr float kFallFrontDepth = 0.45f;  // an item over the table falls behind its front
constexpr float kHatDepthEasing = 10.0f;  // of the way per second to the item's depth
}  // namespace

void Accessory::Start() {
    // The box compares this depth with the current one in scaleCompensationForAccessory.
    startPosition = transform()->position();
}

void Accessory::LateUpdate() {
    if (isInstalled)
        updateHat();
    else if (didSnap)
        updateAccessory();
}

// The result points into the ribbon's vector, so use it at once and do not keep it across a change
// to m_Points. A non-null result also proves that the strand and its ribbon exist, which the
// callers rely on.
const glm::vec3* Accessory::FollowedPoint(int index) const {
    Hair* hair = hairObjectToFollow.get();
    CustomLineRenderer* ribbon = hair ? hair->customLineRenderer.get() : nullptr;
    if (!ribbon || index < 0 || index >= static_cast<int>(ribbon->m_Points.size())) return nullptr;
    return &ribbon->m_Points[static_cast<std::size_t>(index)].position;
}

// An item that still follows another strand must go through StopFollowingHair(true) first, because
// this joins the new strand's list without leaving the old one.
void Accessory::InstallInHair(Hair* h) {
    if (!h) return;
    transform()->SetParent(h->transform(), true);
    const bool listed = std::any_of(h->accessories.begin(), h->accessories.end(),
                                    [this](const auto& ref) { return ref == this; });
    if (!listed) h->accessories.emplace_back(this);

    const glm::vec3 p = h->transform()->InverseTransformPoint(transform()->position());
    // Only points nearer than 1.0 can win; the first of equally near points does.
    int nearest = 1;
    float best = 1.0f;
    const CustomLineRenderer* ribbon = h->customLineRenderer.get();
    const int count =
        ribbon ? std::min(ribbon->vertexCount, static_cast<int>(ribbon->m_Points.size())) : 0;
    for (int i = 0; i < count; ++i) {
        const float d = glm::distance(glm::vec2(ribbon->m_Points[i].position), glm::vec2(p));
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    // At least 2, so the segment hairRotation measures never starts before point 1. A nearest
    // point of 0, or no point within reach, also gives 2.
    pointIndex = std::max(nearest, 2);
    hairObjectToFollow = h;
    const glm::vec3* followed = FollowedPoint(pointIndex);
    positionOffset = followed ? glm::vec3(glm::vec2(p - *followed), 0.0f) : glm::vec3(0.0f);
    // Needs pointIndex and hairObjectToFollow set above. With the strand at 100 degrees and the
    // item at 30 this stores 70, so when the strand swings to 110 updateAccessory turns the item
    // to 40.
    initialAngle = hairRotation() - transform()->eulerAngles().z;
    didSnap = true;
    isInstalled = false;
    belongsToBackHair = h->isBackHair;
}

float Accessory::hairRotation() const {
    const glm::vec3* a = FollowedPoint(pointIndex - 1);
    const glm::vec3* b = FollowedPoint(pointIndex);
    if (!a || !b) return 0.0f;
    const engine::Transform* ribbon = hairObjectToFollow->customLineRenderer->transform();
    const glm::vec3 wa = ribbon->TransformPoint(*a), wb = ribbon->TransformPoint(*b);
    // The direction runs from the followed point back to the one before it: with that one straight
    // above, the angle is about 90 degrees.
    return std::atan2(wa.y - wb.y, wa.x - wb.x) * 180.0f / 3.1415f;
}

void Accessory::updateAccessory() {
    const glm::vec3* followed = FollowedPoint(pointIndex);
    if (!followed) return;
    const engine::Transform* ribbon = hairObjectToFollow->customLineRenderer->transform();
    // The offset is added in the ribbon's space, so it turns with the ribbon; the world depth is
    // then replaced by zOffset.
    const glm::vec3 w = ribbon->TransformPoint(*followed + positionOffset);
    // A back-hair item moves only with the strand's object, its parent.
    if (!belongsToBackHair) transform()->SetPosition({w.x, w.y, zOffset});
    transform()->SetRotation(AboutZ(hairRotation() - initialAngle));
}

void Accessory::InstallInTarget(engine::GameObject* target) {
    if (!target) return;
    engine::GameObject* parent = target;
    // Falls back to `target` when the scene has no object named "face".
    if (isGlasses)
        if (engine::GameObject* face = engine::GameObject::Find("face")) parent = face;
    transform()->SetParent(parent->transform(), true);
    isInstalled = true;
    didSnap = false;
}

void Accessory::updateHat() {
    const glm::vec3 at = transform()->position();
    // Clamped so a long frame cannot overshoot: 0.016 s moves 16 percent of the way, while 0.2 s
    // would give 2 and is cut to 1. Only depth is eased; x and y come from the parent.
    const float t = std::clamp(engine::Time::Current().deltaTime() * kHatDepthEasing, 0.0f, 1.0f);
    transform()->SetPosition({at.x, at.y, at.z + (zOffset - at.z) * t});
}

void Accessory::StopFollowingHair(bool removeFromArray) {
    // Must come before the reset below, which loses the strand. With `removeFromArray` false the
    // strand's list still holds this item.
    if (Hair* hair = hairObjectToFollow.get(); hair && removeFromArray)
        std::erase_if(hair->accessories, [this](const auto& ref) { return ref == this; });
    didSnap = false;
    isInstalled = false;
    hairObjectToFollow.reset();
}

void Accessory::DestroyAccessory() {
    engine::GameObject* item = gameObject();
    if (!item || !item->liveInHierarchy()) {
        engine::Log::Warning("was NULL!");
        return;
    }
    if (Accessories* box = parentGroup.get()) box->ForgetAccessory(item);
    // Decorations attached beneath this one start falls of their own; the comparison keeps the
    // item from calling itself without end.
    for (Accessory* child : item->GetComponentsInChildren<Accessory>(true))
        if (child != this) child->DestroyAccessory();

    engine::Random& random = engine::Random::Current();
    const float r1 = random.value(), r2 = random.value(), r3 = random.value();
    const glm::vec3 at = transform()->position();
    // Maps a random value of 0 to 1 onto a sideways shift of -0.05 to 0.05.
    const float j = 0.1f * r2 - 0.05f;
    const engine::Ref<Accessory> self(this);
    engine::Tween::MoveAlongPath(item,
                                 {{at.x + j, at.y + 0.01f * r1, std::min(at.z, kFallFrontDepth)},
                                  {at.x + j, at.y - kFallDrop, at.z}},
                                 {.time = kFallSeconds,
                                  .easeType = engine::EaseType::EaseOutQuad,
                                  .name = "MoveHair",
                                  .onComplete = [self] {
                                      // The item may be destroyed by other means during the fall,
                                      // so the callback holds a reference it can test instead of a
                                      // bare `this`.
                                      if (self) self->RemoveMe();
                                  }});
    SoundManager::SharedInstance().PlaySoundClip("Sounds/accessories/deco_fall");
    engine::Tween::RotateBy(item, {0.0f, 0.0f, r3 - 0.5f},
                            {.time = kFallTurnSeconds, .easeType = engine::EaseType::EaseInQuad});
    didSnap = false;
    // Leaving the target too: an installed item would keep easing its depth against the fall.
    isInstalled = false;
}

void Accessory::RemoveMe() {
    // Destroys the object that owns this component, so no member may be used after the call.
    engine::DestroyImmediate(gameObject());
}

void Accessory::Reflect(engine::Archive& a) {
    a.Field("pointIndex", pointIndex);
    a.Field("didSnap", didSnap);
    a.Field("isInstalled", isInstalled);
    a.Field("didLeaveTable", didLeaveTable);
    a.Field("startPosition", startPosition);
    a.Field("initialAngle", initialAngle);
    a.Field("zOffset", zOffset);
    a.Field("belongsToBackHair", belongsToBackHair);
    a.Field("positionOffset", positionOffset);
    a.Field("maxAccessoryScale", maxAccessoryScale);
    a.Field("minAccessoryScale", minAccessoryScale);
    a.Field("accessoryGroup", accessoryGroup);
    a.Field("isHat", isHat);
    a.Field("isGlasses", isGlasses);
    a.Field("hairObjectToFollow", hairObjectToFollow);
}

}  // namespace salon
