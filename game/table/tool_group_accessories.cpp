/*
 * Runs the dragging, pinching and dropping of decorations as a small state machine over
 * firstFinger, secondFinger and activeAccessory, where -1 means no finger. A touch on a table item
 * makes a copy, and a touch on a placed copy takes it up again; moves then go through
 * FollowFinger, which derives depth from the finger's height, and ScaleStep, which derives size
 * from depth. Letting go offers the item to the customer. spawnedAccessories is kept oldest first,
 * and its order is the input for the depth helpers.
 */
#include "game/table/tool_group_accessories.h"

#include <algorithm>

#include "engine/core/archive.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/resources.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/accessories/accessory.h"
#include "game/accessories/accessory_drop_target.h"
#include "game/accessories/accessory_holder.h"
#include "game/accessories/hat.h"
#include "game/core/finger_utils.h"
#include "game/core/game_object_utils.h"

namespace salon {

namespace {
constexpr int kTableItemLayers = 1 << 9;
constexpr float kPickDistance = 100.0f;
constexpr const char* kShadowPrefab = "Accessories/AccessoryShadow";

engine::GameObject* InstantiateResource(const std::string& path) {
    auto prefab = engine::Resources::Load<engine::Prefab>(path);
    // A prefab that does not load and one that cannot be instantiated end the same way: an error
    // in the log and a null result, which callers have to check.
    engine::GameObject* made = prefab ? engine::Instantiate(*prefab) : nullptr;
    if (!made) engine::Log::Error("could not find: " + path);
    return made;
}

void SetShadowAlpha(engine::GameObject* shadow, float alpha) {
    if (auto* renderer = shadow ? shadow->GetComponent<engine::MeshRenderer>() : nullptr)
        renderer->material()->color = engine::Color{1.0f, 1.0f, 1.0f, alpha};
}
}  // namespace

void ToolGroupAccessories::Awake() {
    ListenToFingers(*this);
}

void ToolGroupAccessories::OnEnable() {
    // A finger lifted while the page was hidden may never be reported here; a stale firstFinger
    // would make onTouchBegan treat the next touch as a second finger.
    firstFinger = secondFinger = -1;
}

void ToolGroupAccessories::Initialize() {
    std::vector<engine::GameObject*> tagged;
    GameObjectUtils::findChildrenWithTag("Accessory", gameObject(), tagged);
    for (engine::GameObject* item : tagged) {
        auto* holder = item->GetComponent<AccessoryHolder>();
        // Items the decoration box made are its own.
        if (!holder || item->GetComponent<Accessory>()) continue;
        // Listed before the shadow is made, so an item whose shadow prefab is missing can still be
        // lifted.
        accessories.emplace_back(item);
        engine::GameObject* shadow = InstantiateResource(kShadowPrefab);
        if (!shadow) continue;
        // The shadow becomes the item's sibling, not its child: lifting deactivates the item,
        // while the shadow still has to move and fade under the copy.
        shadow->transform()->SetParent(item->transform()->parent(), false);
        holder->accessoryShadow = shadow;
        holder->resetShadow();
    }
}

Accessory* ToolGroupAccessories::active() const {
    return activeAccessory ? activeAccessory->GetComponent<Accessory>() : nullptr;
}

void ToolGroupAccessories::onTouchBegan(int fingerIndex, glm::vec2 fingerPos) {
    // While an item is held, the next finger can only start a pinch, and a third one is ignored.
    if (firstFinger >= 0) {
        if (secondFinger < 0) StartPinch(fingerIndex, fingerPos);
        return;
    }
    engine::GameObject* hitObject = ObjectUnderFinger(fingerPos, kTableItemLayers, kPickDistance);
    if (!hitObject) return;
    if (Contains(accessories, hitObject))
        LiftFromTable(hitObject, fingerIndex, fingerPos);
    else if (Contains(spawnedAccessories, hitObject))
        PickUpPlaced(hitObject, fingerIndex, fingerPos);
}

void ToolGroupAccessories::LiftFromTable(engine::GameObject* original, int fingerIndex,
                                         glm::vec2 fingerPos) {
    const auto* holder = original->GetComponent<AccessoryHolder>();
    if (!holder) return;
    engine::GameObject* copy = InstantiateResource("Accessories/" + holder->accessoryName);
    // A missing prefab ends the lift here, before the table item is hidden or the finger is taken.
    if (!copy) return;
    const glm::vec3 at = original->transform()->position();
    copy->transform()->SetPosition(at);
    copy->transform()->SetLocalScale(original->transform()->localScale());
    Accessory* accessory =
        holder->isHat ? copy->AddComponent<Hat>() : copy->AddComponent<Accessory>();
    if (!accessory) return;
    accessory->isGlasses = holder->isGlasses;
    accessory->maxAccessoryScale = holder->maxAccessoryScale;
    accessory->minAccessoryScale = holder->minAccessoryScale;
    // Already here, not only when the copy starts: the first move may come before that.
    accessory->startPosition = at;
    const glm::vec3 offset = at - FingerUtils::GetWorldPos(fingerPos);
    // FollowFinger uses this offset for the height alone. It makes the first move compute the
    // item's own y, so the depth starts at startPosition.z instead of jumping.
    positionOffset = {offset.x, offset.y, 0.0f};
    original->SetActive(false);
    spawnedAccessories.emplace_back(copy);
    activeAccessory = copy;
    scale = original->transform()->localScale().x;
    firstFinger = fingerIndex;
    initialScale = 1.0f;
    activeShadow = holder->accessoryShadow;
    playPickupForAccessory();
}

void ToolGroupAccessories::PickUpPlaced(engine::GameObject* item, int fingerIndex,
                                        glm::vec2 fingerPos) {
    Accessory* accessory = item->GetComponent<Accessory>();
    if (!accessory) return;
    accessory->StopFollowingHair(true);
    activeAccessory = item;
    firstFinger = fingerIndex;
    // Detached with its world pose kept, so the localScale read below no longer depends on a
    // parent.
    item->transform()->SetParent(nullptr, true);
    // Removing and appending makes the item the newest in the list before the depths are updated.
    RemoveFromList(spawnedAccessories, item);
    spawnedAccessories.emplace_back(item);
    const glm::vec3 offset = item->transform()->position() - FingerUtils::GetWorldPos(fingerPos);
    positionOffset = {offset.x, offset.y, 0.0f};
    UpdateZPositions(spawnedAccessories);
    // Divides out the depth compensation that ScaleStep multiplies back in. With start z 1 and
    // current z -2 the compensation is 3, so a local scale of 1.5 is stored as 0.5. It has to
    // follow UpdateZPositions, which may change the z used here.
    initialScale = scale =
        item->transform()->localScale().x / scaleCompensationForAccessory(*accessory);
    playPickupForAccessory();
}

void ToolGroupAccessories::StartPinch(int fingerIndex, glm::vec2 fingerPos) {
    if (FingerOnToolsTable(fingerPos)) {
        // A second finger on the tools table ends the drag as if the first had been lifted.
        // onTouchUp ignores the position and time, so passing the second finger's point does no
        // harm.
        onTouchUp(firstFinger, fingerPos, 0.0f);
        return;
    }
    secondFinger = fingerIndex;
    initialDistance = fingerDistances(firstFinger, secondFinger);
    previousAngle = fingerAngle(firstFinger, secondFinger);
    // Starts from the size on screen rather than from scale, which may lie beyond the limits
    // ScaleStep applied; the pinch then takes effect at once.
    if (Accessory* accessory = active())
        initialScale =
            accessory->transform()->localScale().x / scaleCompensationForAccessory(*accessory);
}

float ToolGroupAccessories::scaleCompensationForAccessory(const Accessory& accessory) const {
    // The lower bound of 1 keeps an item at or behind its start depth from shrinking and keeps the
    // divisions by this value away from zero.
    return std::max(accessory.startPosition.z - accessory.transform()->position().z, 1.0f);
}

void ToolGroupAccessories::ScaleStep(Accessory& accessory) {
    // std::clamp needs an upper bound no smaller than the lower one; if the scene data has them
    // reversed, the minimum is used for both.
    const float s =
        std::clamp(scaleCompensationForAccessory(accessory) * scale, accessory.minAccessoryScale,
                   std::max(accessory.minAccessoryScale, accessory.maxAccessoryScale));
    accessory.transform()->SetLocalScale({s, s, 1.0f});
}

void ToolGroupAccessories::FollowFinger(Accessory& accessory, glm::vec2 fingerPos) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const float a = (FingerUtils::GetWorldPos(fingerPos) + positionOffset).y;
    const glm::vec3 start = accessory.startPosition;
    // Each unit the finger rises takes one unit off z: with start z 2, a rise of 0.5 gives 1.5 and
    // a rise of 1.8 gives 0.2.
    float c = start.z - (a - start.y);
    const float front = GetZposition(spawnedAccessories);
    // The depth from the placed copies is the lower limit and is tested first, so it wins over the
    // other two. An item that has left the table cannot go back behind kOffTableDepth: with start
    // z 2, sinking to a rise of 0.5 asks for 1.5 but gets 0.5. Before that, the start depth is the
    // limit.
    if (front > c)
        c = front;
    else if (c > kOffTableDepth && accessory.didLeaveTable)
        c = kOffTableDepth;
    else if (c > start.z)
        c = start.z;
    const glm::vec3 w =
        camera->ScreenToWorldPoint({fingerPos, camera->transform()->position().z - c});
    if (!accessory.didLeaveTable) {
        // Fades in step with the way to kOffTableDepth: from start z 2, an item at 1.25 has
        // covered 0.75 of 1.5, so alpha is 0.5.
        SetShadowAlpha(activeShadow.get(), 1.0f - (start.z - w.z) / (start.z - kOffTableDepth));
        if (w.z < kOffTableDepth) {
            accessory.didLeaveTable = true;
            // Letting go of the reference ends the fading and moving of the shadow for this drag.
            activeShadow.reset();
        }
    }
    const glm::vec3 item{w.x, std::max(w.y, start.y), w.z};
    if (engine::GameObject* shadow = activeShadow.get()) {
        const glm::vec3 under = shadow->transform()->position();
        const glm::vec3 was = accessory.transform()->position();
        // The shadow keeps its own height and takes the x and z the item had before this move, so
        // it follows one step behind.
        shadow->transform()->SetPosition({was.x, under.y, was.z});
    }
    accessory.transform()->SetPosition(item);
    // Must follow SetPosition, because the compensation reads the item's current z.
    ScaleStep(accessory);
}

void ToolGroupAccessories::onTouchMoved(int fingerIndex, glm::vec2 fingerPos) {
    Accessory* accessory = active();
    engine::Input* input = engine::Input::Current();
    if (!accessory || !input) return;
    if (fingerIndex == firstFinger && input->IsFingerDown(firstFinger))
        FollowFinger(*accessory, fingerPos);
    // Either finger's move updates the pinch, but not until the item has left the table.
    if (secondFinger < 0 || !input->IsFingerDown(firstFinger) ||
        !input->IsFingerDown(secondFinger) || !accessory->didLeaveTable)
        return;
    // Two fingers starting on one point give no ratio to scale by; the twist below still runs.
    // Otherwise a spread from 100 to 150 with initialScale 0.8 gives 1.2.
    if (initialDistance > 0.0f) {
        scale = fingerDistances(firstFinger, secondFinger) * initialScale / initialDistance;
        ScaleStep(*accessory);
    }
    TwistWithFingers(*accessory->transform(), previousAngle, firstFinger, secondFinger);
}

void ToolGroupAccessories::onTouchUp(int fingerIndex, glm::vec2, float) {
    if (fingerIndex == firstFinger) {
        firstFinger = secondFinger = -1;
        if (Accessory* accessory = active()) {
            engine::GameObject* item = accessory->gameObject();
            // Taken out before the customer is asked and appended again only when placed, which
            // makes it the newest. A refused item stays out of the list, so onTouchBegan no longer
            // picks it up.
            RemoveFromList(spawnedAccessories, item);
            AccessoryDropTarget* customer = AccessoryDropTarget::InScene();
            const bool placed = customer && (accessory->isHat ? customer->DropHat(item)
                                                              : customer->DropAccessory(item));
            if (placed) {
                spawnedAccessories.emplace_back(item);
                playDropForAccessory(*accessory);
            }
        }
        activeAccessory.reset();
        positionOffset = glm::vec3(0.0f);
        UpdateZPositions(spawnedAccessories);
    }
    // Lifting the second finger ends the pinch alone; the first goes on dragging.
    if (fingerIndex == secondFinger) secondFinger = -1;
}

void ToolGroupAccessories::Reflect(engine::Archive& a) {
    ToolGroup::Reflect(a);
    a.Field("accessories", accessories);
    a.Field("spawnedAccessories", spawnedAccessories);
    a.Field("activeAccessory", activeAccessory);
    a.Field("firstFinger", firstFinger);
    a.Field("secondFinger", secondFinger);
    a.Field("scale", scale);
}

}  // namespace salon
