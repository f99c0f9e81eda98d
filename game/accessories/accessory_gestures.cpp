/*
 * Supplies the finger geometry, picking, depth order and sounds for dragging decorations. A pinch
 * reads fingerDistances and a twist goes through TwistWithFingers, which carries the previous
 * finger angle from call to call in the caller's variable. The list helpers treat a placed item's
 * index as its depth order: UpdateZPositions writes it to zOffset, and the item moves to that
 * depth itself.
 */
#include "game/accessories/accessory_gestures.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/accessories/accessory.h"
#include "game/audio/sound_manager.h"

namespace salon {

namespace {
// A true result also means that Input::Current() is not null, so the callers below dereference it
// without another test.
bool BothDown(int firstFinger, int secondFinger) {
    engine::Input* input = engine::Input::Current();
    return input && input->IsFingerDown(firstFinger) && input->IsFingerDown(secondFinger);
}

void PlayOneOfThree(const std::string& prefix) {
    SoundManager::SharedInstance().PlaySoundClip(
        prefix + std::to_string(engine::Random::Current().Range(1, 4)));
}
}  // namespace

float fingerDistances(int firstFinger, int secondFinger) {
    // The fallback is 1 and not 0 because the box divides by the distance taken at the start of a
    // pinch.
    if (!BothDown(firstFinger, secondFinger)) return 1.0f;
    const engine::Input& input = *engine::Input::Current();
    return glm::distance(input.GetFingerPosition(firstFinger),
                         input.GetFingerPosition(secondFinger));
}

glm::quat fingerAngle(int firstFinger, int secondFinger) {
    if (!BothDown(firstFinger, secondFinger)) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const engine::Input& input = *engine::Input::Current();
    const glm::vec2 d =
        input.GetFingerPosition(firstFinger) - input.GetFingerPosition(secondFinger);
    // The negative divisor mirrors the angle: fingers lined up at 90 degrees give about -90.
    const float degrees = std::atan2(d.y, d.x) * 180.0f / -3.1415f;
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f));
}

// Follows where the rotation takes the x axis and shifts negative results up by a turn, so -90
// reads as 270.
float ZAngle(const glm::quat& rotation) {
    const glm::vec3 x = rotation * glm::vec3(1.0f, 0.0f, 0.0f);
    const float degrees = glm::degrees(std::atan2(x.y, x.x));
    return degrees < 0.0f ? degrees + 360.0f : degrees;
}

float TwistedAngle(float itemAngle, const glm::quat& previous, const glm::quat& now) {
    // Takes the short way across the 0/360 seam: from 350 to 10 the difference is -340, which
    // becomes 20.
    float d = ZAngle(now) - ZAngle(previous);
    if (d > 180.0f)
        d -= 360.0f;
    else if (d < -180.0f)
        d += 360.0f;
    return itemAngle + kTwistFactor * d;
}

void TwistWithFingers(engine::Transform& item, glm::quat& previousAngle, int firstFinger,
                      int secondFinger) {
    const glm::quat now = fingerAngle(firstFinger, secondFinger);
    // Replaces the whole rotation with one about z, so any tilt is dropped. Storing `now`
    // afterwards makes the next call add only the change since this one.
    item.SetRotation(AboutZ(TwistedAngle(ZAngle(item.rotation()), previousAngle, now)));
    previousAngle = now;
}

glm::quat AboutZ(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f));
}

engine::GameObject* ObjectUnderFinger(glm::vec2 fingerPos, int layerMask, float maxDistance,
                                      glm::vec3* point) {
    engine::Camera* camera = engine::Camera::main();
    engine::RaycastHit hit;
    // On a miss, or without a camera, `*point` keeps its old value.
    if (!camera || !engine::Physics::Raycast(camera->ScreenPointToRay({fingerPos, 0.0f}), hit,
                                             maxDistance, layerMask))
        return nullptr;
    if (point) *point = hit.point;
    return hit.collider->gameObject();
}

bool FingerOnToolsTable(glm::vec2 fingerPos) {
    // Uses the default layers and no distance limit, unlike the pick-up ray with its own mask and
    // reach.
    const engine::GameObject* hit = ObjectUnderFinger(
        fingerPos, engine::Physics::kDefaultRaycastLayers, std::numeric_limits<float>::infinity());
    return hit && hit->CompareTag("ToolsTable");
}

float GetZposition(const AccessoryList& placed) {
    // With three items listed their depths are at steps 0 to 2 and this gives step 4, leaving one
    // step free between them and the dragged item.
    return kFirstAccessoryDepth + static_cast<float>(placed.size() + 1) * kAccessoryDepthStep;
}

void UpdateZPositions(AccessoryList& placed) {
    // Destroyed items go first: the loop dereferences every entry, and the rest then close up to
    // consecutive steps.
    std::erase_if(placed, [](const engine::Ref<engine::GameObject>& item) { return !item; });
    for (std::size_t i = 0; i < placed.size(); ++i)
        if (auto* accessory = placed[i]->GetComponent<Accessory>())
            accessory->zOffset = kFirstAccessoryDepth + static_cast<float>(i) * kAccessoryDepthStep;
}

void RemoveFromList(AccessoryList& list, const engine::GameObject* item) {
    // Erases the first match only; an item that is not in the list is no error.
    const auto at =
        std::find_if(list.begin(), list.end(),
                     [item](const engine::Ref<engine::GameObject>& r) { return r == item; });
    if (at != list.end()) list.erase(at);
}

bool Contains(const AccessoryList& list, const engine::GameObject* item) {
    return std::any_of(list.begin(), list.end(),
                       [item](const engine::Ref<engine::GameObject>& r) { return r == item; });
}

void playPickupForAccessory() {
    PlayOneOfThree("Sounds/accessories/deco_take_");
}

void playDropForAccessory(const Accessory& accessory) {
    PlayOneOfThree("Sounds/accessories/deco_drop_");
    // Call this after the drop, since InstallInHair is what sets didSnap; the extra clip is for
    // items caught by a strand.
    if (accessory.didSnap)
        SoundManager::SharedInstance().PlaySoundClip("Sounds/accessories/deco_snap");
}

}  // namespace salon
