/*
 * Routes finger events through two shared values, `receiver` and `currentFinger`, which the event
 * handlers write and Update reads. A new touch picks the owner by a ray, a move can pass the
 * finger from the table to the customer, and a lift tells the owner and clears both values. The
 * listeners are installed in Awake but drop events until the routine started by OnEnable sets
 * `_hearing`. When the finger changes owner, the old one is sent a touch up, so that it does not
 * go on holding a finger it has lost.
 */
#include "game/salon/touch_handler.h"

#include <limits>

#include "engine/core/archive.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/core/table_touch_target.h"
#include "game/salon/character_holder.h"

namespace salon {

namespace {
// Without a main camera this reports no hit, so callers treat the touch as a miss.
bool RayUnderFinger(glm::vec2 fingerPos, engine::RaycastHit& hit, float maxDistance,
                    int layerMask) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    return engine::Physics::Raycast(camera->ScreenPointToRay({fingerPos, 0.0f}), hit, maxDistance,
                                    layerMask);
}
}  // namespace

// Null when the reference is empty or its component does not implement the interface, so callers
// check the result before use.
TableTouchTarget* TouchHandler::table() const {
    return dynamic_cast<TableTouchTarget*>(toolsTable.get());
}

void TouchHandler::TouchUpCharacter() {
    if (characterHolder) characterHolder->touchUp();
}

void TouchHandler::Start() {
    // If the area is not found and `salonCollider` stays null, the comparison in OnTouchBegan
    // fails for each hit, and the table is asked first even for touches meant for the customer.
    if (engine::GameObject* area = engine::GameObject::Find("UseToolCollider"))
        salonCollider = area->GetComponent<engine::Collider>();
    // A ray through the head has to reach the tool area behind it.
    if (engine::GameObject* head = engine::GameObject::Find("HeadCollider"))
        head->SetLayer(engine::Physics::kIgnoreRaycastLayer);
}

void TouchHandler::Awake() {
    engine::Input& input = engine::Input::Install(engine::Engine::Current());
    Listen(input.fingerUp, [this](int finger, glm::vec2 pos, float held) {
        if (_hearing) OnTouchUp(finger, pos, held);
    });
    Listen(input.fingerDown, [this](int finger, glm::vec2 pos) {
        if (_hearing) OnTouchBegan(finger, pos);
    });
    Listen(input.fingerMove, [this](int finger, glm::vec2 pos) {
        if (_hearing) OnTouchMoved(finger, pos);
    });
}

void TouchHandler::OnEnable() {
    _hearing = false;
    StartRoutine(HearAfterDelay());
}

engine::Routine TouchHandler::HearAfterDelay() {
    co_await engine::WaitForSeconds(kSubscribeDelay);
    _hearing = true;
}

void TouchHandler::OnTouchBegan(int fingerIndex, glm::vec2 fingerPos) {
    engine::RaycastHit hit;
    // A miss leaves `receiver` and `currentFinger` alone, so a touch on empty space does not
    // disturb a finger already tracked.
    if (!RayUnderFinger(fingerPos, hit, std::numeric_limits<float>::infinity(),
                        engine::Physics::kDefaultRaycastLayers))
        return;

    engine::GameObject* hitObject = hit.collider->gameObject();
    if (hitObject->CompareTag("GUI") || hitObject->CompareTag("Accessory")) {
        // Buttons and decorations handle these touches themselves. A table left holding the
        // finger would stay between pages, never gliding to one.
        if (receiver == kTouchReceiverCharacter) TouchUpCharacter();
        if (receiver == kTouchReceiverTable)
            if (TableTouchTarget* tools = table())
                tools->onTouchUp(fingerIndex, fingerPos, kHandOverHeldTime);
        // `currentFinger` keeps its value, but without a receiver neither Update nor OnTouchMoved
        // acts on it.
        receiver = kTouchReceiverNone;
        return;
    }

    const TouchReceiver oldReceiver = receiver;
    // The customer is the default owner. The table is asked only when the ray hit something other
    // than the tool area, and a touch it declines still goes to the customer.
    TouchReceiver newReceiver = kTouchReceiverCharacter;
    if (hit.collider != salonCollider.get()) {
        TableTouchTarget* tools = table();
        if (tools && tools->shouldAcceptTouch(fingerIndex, fingerPos)) {
            if (oldReceiver == kTouchReceiverCharacter) TouchUpCharacter();
            newReceiver = kTouchReceiverTable;
        }
    }
    if (oldReceiver == kTouchReceiverTable && newReceiver != kTouchReceiverTable) {
        if (TableTouchTarget* tools = table())
            tools->onTouchUp(fingerIndex, fingerPos, kHandOverHeldTime);
    }
    // The newest touch becomes the tracked one; moves and the lift of an earlier finger then fail
    // the `currentFinger` check and are ignored.
    receiver = newReceiver;
    currentFinger = fingerIndex;
}

void TouchHandler::OnTouchMoved(int fingerIndex, glm::vec2 fingerPos) {
    if (fingerIndex != currentFinger || receiver != kTouchReceiverTable) return;
    TableTouchTarget* tools = table();
    // The table gets the move before the hand-over test, so its drag is up to date when it lets
    // go.
    if (tools) tools->onTouchMoved(fingerIndex, fingerPos);
    engine::RaycastHit hit;
    // The mask 1 << 10 = 1024 selects layer 10 alone, so colliders on other layers, such as the
    // dragged tool's, cannot block the ray.
    if (!RayUnderFinger(fingerPos, hit, kHandOverDistance, 1 << kUseToolLayer)) return;
    // A drag goes one way only: once the customer owns the finger, the check at the top returns
    // early and no move gives it back to the table.
    receiver = kTouchReceiverCharacter;
    if (tools) tools->onTouchUp(fingerIndex, fingerPos, kHandOverHeldTime);
}

void TouchHandler::OnTouchUp(int fingerIndex, glm::vec2 fingerPos, float timeHeldDown) {
    if (fingerIndex != currentFinger) return;
    if (receiver == kTouchReceiverCharacter) {
        TouchUpCharacter();
    } else if (receiver == kTouchReceiverTable) {
        if (TableTouchTarget* tools = table())
            tools->onTouchUp(fingerIndex, fingerPos, timeHeldDown);
    }
    receiver = kTouchReceiverNone;
    currentFinger = -1;
}

void TouchHandler::Update() {
    // Runs per frame and not per move event, so a finger held still keeps the tool working.
    if (disableTouch || currentFinger < 0 || receiver != kTouchReceiverCharacter) return;
    if (characterHolder) characterHolder->HandleInput(currentFinger);
}

void TouchHandler::Reflect(engine::Archive& a) {
    a.Field("characterHolder", characterHolder);
    a.Field("toolsTable", toolsTable);
    a.Field("salonCollider", salonCollider);
    a.Field("receiver", receiver);
    a.Field("disableTouch", disableTouch);
    a.Field("currentFinger", currentFinger);
}

}  // namespace salon
