/*
 * Turns finger touches into a drag that carries a decoration from its slot, or from where it was
 * placed, to the customer. onTouchBegan sends the first finger to PickUp and a second to
 * StartPinch; Update and onTouchMoved then move and scale the active item, and onTouchUp releases
 * it, refills its slot and trims the placed list. These stages share activeAccessory, the two
 * finger ids, scale and boostScale, and a negative firstFinger means that no drag is running. The
 * order of spawnedAccessories matters, because UpdateZPositions turns an item's place in it into a
 * depth.
 */
#include "game/accessories/accessories.h"

#include <algorithm>
#include <cmath>

#include "engine/core/archive.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/accessories/accessory.h"
#include "game/accessories/accessory_drop_target.h"
#include "game/accessories/accessory_holder.h"
#include "game/accessories/hat.h"
#include "game/accessories/spawn_animation.h"

namespace salon {

namespace {
// A mask of layers 9 and 11; the pick-up ray is limited to these.
constexpr int kBoxLayers = (1 << 9) | (1 << 11);
constexpr float kPickDistance = 100.0f;
// The lift after a pick-up: offsetY grows kLiftRate a second to kLiftEnd; from kLiftBoost
// the item eases to its dragging depth and grows out of its slot size.
constexpr float kLiftEnd = 60.0f;
// Reached 50 / 400 = 0.125 s after the pick-up, while the whole lift takes 0.15 s.
constexpr float kLiftBoost = 50.0f;
constexpr float kLiftRate = 400.0f;
// The full lift puts the item 60 / 300 = 0.2 world units above the finger.
constexpr float kLiftPerWorldUnit = 300.0f;
constexpr float kBoostRate = 10.0f;
constexpr float kBoostEnd = 2.0f;
constexpr float kDepthEasing = 0.08f;        // of the way to the dragging depth per frame
constexpr float kUprightStepDegrees = 8.0f;  // per frame

/// `rotation` turned towards the identity by at most `maxDegrees`.
glm::quat TowardsUpright(const glm::quat& rotation, float maxDegrees) {
    const glm::quat upright(1.0f, 0.0f, 0.0f, 0.0f);
    const float degrees = glm::degrees(glm::angle(rotation));
    // Also catches a zero angle, which the division below could not take. From 20 degrees with a
    // step of 8 the slerp factor is 0.4, which leaves 12 degrees.
    if (degrees <= maxDegrees) return upright;
    return glm::slerp(rotation, upright, maxDegrees / degrees);
}
}  // namespace

void Accessories::Awake() {
    ListenToFingers(*this);
}

void Accessories::OnEnable() {
    // A finger id left over from before would block new drags, since onTouchBegan picks up only
    // while firstFinger is negative.
    firstFinger = secondFinger = -1;
    for (AccessoryGroup& group : accessoryGroups) {
        if (group.spawnGameObject) group.spawnGameObject->SetActive(true);
        addNewAccessoryInGroup(group);
    }
}

// Accessory::DestroyAccessory calls this for each item that has a box. An item that is not listed,
// such as one onTouchUp has already removed, changes nothing.
void Accessories::ForgetAccessory(const engine::GameObject* item) {
    RemoveFromList(spawnedAccessories, item);
}

Accessory* Accessories::active() const {
    return activeAccessory ? activeAccessory->GetComponent<Accessory>() : nullptr;
}

void Accessories::addNewAccessoryInGroup(AccessoryGroup& agroup) {
    if (agroup.currentGameObject || agroup.accessories.empty() || !agroup.spawnGameObject) return;
    const int count = static_cast<int>(agroup.accessories.size());
    // The stored index is the item to show next. With three entries, index 2 shows the last one
    // and wraps to 0. It advances before the load, so an entry whose prefab is missing is passed
    // over on the next call.
    agroup.accessoryIndex = std::clamp(agroup.accessoryIndex, 0, count - 1);
    const std::string path = "Accessories/" + agroup.accessories[agroup.accessoryIndex];
    agroup.accessoryIndex = (agroup.accessoryIndex + 1) % count;

    auto prefab = engine::Resources::Load<engine::Prefab>(path);
    engine::GameObject* item =
        prefab ? engine::Instantiate(*prefab, agroup.spawnGameObject->transform()) : nullptr;
    if (!item) {
        engine::Log::Error("could not find: " + path);
        return;
    }
    const auto* holder = item->GetComponent<AccessoryHolder>();
    const float smallest = holder ? holder->minAccessoryScale : 0.5f;
    item->transform()->SetLocalPosition({0.0f, -1.0f, 0.0f});
    item->transform()->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    item->transform()->SetLocalScale(glm::vec3(smallest));
    item->AddComponent<SpawnAnimation>();
    agroup.currentGameObject = item;

    const bool hat = holder && holder->isHat;
    Accessory* accessory = hat ? item->AddComponent<Hat>() : item->AddComponent<Accessory>();
    if (!accessory) return;
    // Glasses go on the face that follows the finger, as on the table's page.
    accessory->isGlasses = holder && holder->isGlasses;
    accessory->parentGroup = this;
    // The slot number comes from pointer arithmetic, so `agroup` must be an element of
    // accessoryGroups and not a copy. onTouchUp uses the number to refill the slot.
    accessory->accessoryGroup = static_cast<int>(&agroup - accessoryGroups.data());
}

void Accessories::onTouchBegan(int fingerIndex, glm::vec2 fingerPos) {
    // PickUp sets firstFinger only when it takes an item, so after a touch on nothing the next
    // finger still counts as the first.
    if (firstFinger < 0)
        PickUp(fingerIndex, fingerPos);
    else if (secondFinger < 0)
        StartPinch(fingerIndex, fingerPos);
}

void Accessories::PickUp(int fingerIndex, glm::vec2 fingerPos) {
    glm::vec3 grabbed(0.0f);
    engine::GameObject* hitObject =
        ObjectUnderFinger(fingerPos, kBoxLayers, kPickDistance, &grabbed);
    if (!hitObject || hitObject->CompareTag("ToolsTable")) return;

    engine::GameObject* picked = nullptr;
    for (AccessoryGroup& group : accessoryGroups) {
        if (group.currentGameObject != hitObject) continue;
        picked = hitObject;
        // The item counts as placed while it is dragged, and the emptied slot lets
        // addNewAccessoryInGroup fill it again on release.
        spawnedAccessories.emplace_back(picked);
        group.currentGameObject.reset();
        shouldRotate = shouldScaleInitial = true;
        boostScale = 1.0f;
        if (auto* slide = picked->GetComponent<SpawnAnimation>()) engine::Destroy(slide);
        break;
    }
    // The test of `picked` matters: an item just taken from a slot is in spawnedAccessories by now
    // and would otherwise be handled as a placed one too.
    if (!picked && Contains(spawnedAccessories, hitObject)) {
        picked = hitObject;
        // Unlike a slot item, a placed one leaves the list for the length of the drag, so
        // GetZposition below counts only the others. Release appends it again if it is placed.
        RemoveFromList(spawnedAccessories, picked);
        if (auto* accessory = picked->GetComponent<Accessory>()) accessory->StopFollowingHair(true);
        const glm::vec3 at = picked->transform()->position();
        picked->transform()->SetPosition({at.x, at.y, GetZposition(spawnedAccessories)});
        picked->transform()->SetParent(nullptr, true);
        shouldRotate = shouldScaleInitial = false;
        boostScale = 1.0f;
    }
    if (picked) {
        activeAccessory = picked;
        firstFinger = fingerIndex;
        // Read after a placed item has left its parent, because the local scale depends on the
        // parent it is measured against.
        scale = picked->transform()->localScale().x;
        initialScale = 1.0f;
        Accessory* accessory = picked->GetComponent<Accessory>();
        if (const auto* holder = picked->GetComponent<AccessoryHolder>(); holder && accessory) {
            accessory->maxAccessoryScale = holder->maxAccessoryScale;
            accessory->minAccessoryScale = holder->minAccessoryScale;
        }
        offsetY = 0.0f;
        // Keeps the spot that was grabbed under the finger instead of jumping the item's origin
        // there. Depth is left out because the drag eases it separately.
        const glm::vec3 offset = picked->transform()->position() - grabbed;
        positionOffset = {offset.x, offset.y, 0.0f};
        playPickupForAccessory();
    }
    UpdateZPositions(spawnedAccessories);
}

void Accessories::StartPinch(int fingerIndex, glm::vec2 fingerPos) {
    if (FingerOnToolsTable(fingerPos)) {
        // A held time of 0 is below kTapSeconds, so Release lets the item fall without asking the
        // customer.
        onTouchUp(firstFinger, {0.0f, 0.0f}, 0.0f);  // a discard
        return;
    }
    secondFinger = fingerIndex;
    initialDistance = fingerDistances(firstFinger, secondFinger);
    previousAngle = fingerAngle(firstFinger, secondFinger);
    if (activeAccessory) {
        // Folds the boost into scale so that their product does not jump: 0.5 * 1.5 becomes 0.75 *
        // 1. Clearing shouldScaleInitial stops Update from growing the boost again during the
        // pinch.
        scale *= boostScale;
        initialScale = activeAccessory->transform()->localScale().x;
        shouldScaleInitial = false;
        boostScale = 1.0f;
    }
}

void Accessories::Update() {
    const float dt = engine::Time::Current().deltaTime();
    if (offsetY < kLiftEnd) offsetY += dt * kLiftRate;
    if (offsetY >= kLiftBoost && shouldScaleInitial && boostScale < kBoostEnd)
        boostScale += dt * kBoostRate;
    // Runs even when the finger rests, so that the lift, the depth easing and the growth go on
    // without touch moves.
    UpdateActiveAccessoryPosition();
    UpdateZPositions(spawnedAccessories);
}

void Accessories::UpdateActiveAccessoryPosition() {
    Accessory* accessory = active();
    engine::Input* input = engine::Input::Current();
    engine::Camera* camera = engine::Camera::main();
    if (!accessory || !input || !camera || !input->IsFingerDown(firstFinger)) return;
    engine::Transform* item = accessory->transform();
    float z = item->position().z;
    if (offsetY > kLiftBoost) {
        // Each call covers 8 percent of the remaining way: from 1.0 towards 0.5 the first step
        // gives 0.96.
        z = z * (1.0f - kDepthEasing) + GetZposition(spawnedAccessories) * kDepthEasing;
        if (shouldRotate) {
            item->SetRotation(TowardsUpright(item->rotation(), kUprightStepDegrees));
            if (item->rotation().z < 0.001f) shouldRotate = false;
        }
    }
    // Opens the pinch and twist in onTouchMoved, which ignores the second finger until the lift is
    // complete.
    if (offsetY >= kLiftEnd) accessory->didLeaveTable = true;
    const glm::vec2 finger = input->GetFingerPosition(firstFinger);
    // The third coordinate is the distance from the camera to the item's depth, so the finger is
    // projected onto the plane the item lies in.
    const glm::vec3 w = camera->ScreenToWorldPoint({finger, camera->transform()->position().z - z});
    item->SetPosition(glm::vec3(w.x, w.y + offsetY / kLiftPerWorldUnit, w.z) + positionOffset);
    scaleActiveAccessory();
}

float Accessories::scaleCompensationForAccessory(const Accessory& accessory) const {
    // An item that started at depth 1.0 and is now at 0.2 gets 1.6; a depth change of 0.5 or less
    // gives 1, so this never shrinks an item.
    return std::max(2.0f * (accessory.startPosition.z - accessory.transform()->position().z), 1.0f);
}

void Accessories::scaleActiveAccessory() {
    Accessory* accessory = active();
    if (!accessory) return;
    float s =
        boostScale * scale * (shouldRotate ? scaleCompensationForAccessory(*accessory) : 1.0f);
    // std::clamp needs its lower bound not to exceed the upper one, hence the inner max. The
    // clamped result goes back into scale: with boost 2, scale 0.6 and a maximum of 1, s drops
    // from 1.2 to 1 and scale becomes 0.5.
    s = std::clamp(s, accessory->minAccessoryScale,
                   std::max(accessory->minAccessoryScale, accessory->maxAccessoryScale));
    scale = s / boostScale;
    accessory->transform()->SetLocalScale({s, s, 1.0f});
}

void Accessories::onTouchMoved(int fingerIndex, glm::vec2) {
    Accessory* accessory = active();
    if (!accessory) return;
    if (fingerIndex == firstFinger) UpdateActiveAccessoryPosition();
    engine::Input* input = engine::Input::Current();
    if (secondFinger < 0 || !input || !input->IsFingerDown(firstFinger) ||
        !input->IsFingerDown(secondFinger) || !accessory->didLeaveTable)
        return;
    // Measured against the start of the pinch rather than the last move, so errors do not add up:
    // fingers going from 200 to 300 apart take an item of scale 0.8 to 1.2. The test avoids
    // dividing by zero when both fingers began on one spot.
    if (initialDistance > 0.0f) {
        scale = fingerDistances(firstFinger, secondFinger) * initialScale / initialDistance;
        scaleActiveAccessory();
    }
    TwistWithFingers(*accessory->transform(), previousAngle, firstFinger, secondFinger);
}

void Accessories::onTouchUp(int fingerIndex, glm::vec2, float timeHeldDown) {
    // Lifting the second finger ends only the pinch; lifting the first ends the whole drag, even
    // with the second still down.
    if (fingerIndex == secondFinger) {
        secondFinger = -1;
        return;
    }
    if (fingerIndex != firstFinger) return;
    firstFinger = secondFinger = -1;
    Accessory* accessory = active();
    if (!accessory) return;
    // Taken out before Release appends it again, so the item is listed once and counts as the
    // newest.
    RemoveFromList(spawnedAccessories, accessory->gameObject());
    const int slot = accessory->accessoryGroup;
    Release(*accessory, timeHeldDown);
    // For an item that was picked up again the slot usually holds a successor already, and the
    // call then does nothing.
    if (slot >= 0 && slot < static_cast<int>(accessoryGroups.size()))
        addNewAccessoryInGroup(accessoryGroups[static_cast<std::size_t>(slot)]);
    // Taken off the list first, then told to fall; the reference copied out keeps the item
    // reachable after the erase.
    if (static_cast<int>(spawnedAccessories.size()) > kMaxPlacedAccessories) {
        engine::Ref<engine::GameObject> oldest = spawnedAccessories.front();
        spawnedAccessories.erase(spawnedAccessories.begin());
        if (auto* old = oldest ? oldest->GetComponent<Accessory>() : nullptr)
            old->DestroyAccessory();
    }
    activeAccessory.reset();
    positionOffset = glm::vec3(0.0f);
    UpdateZPositions(spawnedAccessories);
}

void Accessories::Release(Accessory& accessory, float timeHeldDown) {
    engine::GameObject* item = accessory.gameObject();
    AccessoryDropTarget* customer = AccessoryDropTarget::InScene();
    bool placed = false;
    // An item that is not a hat tries the face and hair first, and DropHat is asked only if
    // DropAccessory returns false.
    if (timeHeldDown >= kTapSeconds && customer)
        placed = accessory.isHat ? customer->DropHat(item)
                                 : customer->DropAccessory(item) || customer->DropHat(item);
    if (!placed) {
        accessory.DestroyAccessory();
        return;
    }
    spawnedAccessories.emplace_back(item);
    playDropForAccessory(accessory);
}

// The pinch's initialDistance and previousAngle are left out; StartPinch sets both when a pinch
// begins.
void Accessories::Reflect(engine::Archive& a) {
    a.Field("accessoryGroups", accessoryGroups);
    a.Field("spawnedAccessories", spawnedAccessories);
    a.Field("activeAccessory", activeAccessory);
    a.Field("firstFinger", firstFinger);
    a.Field("secondFinger", secondFinger);
    a.Field("scale", scale);
    a.Field("offsetY", offsetY);
    a.Field("boostScale", boostScale);
}

}  // namespace salon
