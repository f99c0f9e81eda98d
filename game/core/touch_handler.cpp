/*
 * Routes one finger at a time to either the character or the tools table. A touch-down casts a ray
 * to choose the receiver, and moving or lifting that finger can pass it on or end it. The
 * character is not fed by move events: Update calls its HandleInput each frame for as long as it
 * is the receiver. The input events are subscribed to only after a delay that starts on enabling,
 * and are dropped on disabling.
 */
#include "game/core/touch_handler.h"

#include <limits>

#include "engine/core/archive.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/core/character_holder.h"
#include "game/core/table_touch_target.h"

namespace salon {

namespace {
// A missing main camera counts as a miss, so callers need no check of their own.
bool CastFromMainCamera(glm::vec2 screen, float maxDistance, int layerMask, engine::RaycastHit& hit) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    return engine::Physics::Raycast(camera->ScreenPointToRay({screen, 0.0f}), hit, maxDistance,
                                    layerMask);
}
}  // namespace

void TouchHandler::Start() {
    if (engine::GameObject* area = engine::GameObject::Find("UseToolCollider"))
        salonCollider = area->GetComponent<engine::Collider>();
    // A ray through the head must reach the tool area behind it.
    if (engine::GameObject* head = engine::GameObject::Find("HeadCollider"))
        head->SetLayer(engine::Physics::kIgnoreRaycastLayer);
}

void TouchHandler::OnEnable() { StartRoutine(EnableTouchesAfterDelay()); }

engine::Routine TouchHandler::EnableTouchesAfterDelay() {
    co_await engine::WaitForSeconds(kTouchEnableDelay);
    Subscribe();
}

void TouchHandler::OnDisable() { Unsubscribe(); }

void TouchHandler::Subscribe() {
    engine::Input* input = engine::Input::Current();
    if (!input) {
        engine::Log::Warning("TouchHandler: no input module, touches are not routed");
        return;
    }
    // Each callback tests this Ref before use, so an event arriving after the handler is gone is
    // ignored.
    engine::Ref<TouchHandler> self(this);
    upSubscription_ = input->fingerUp.Subscribe([self](int finger, glm::vec2 pos, float held) {
        if (self) self->OnTouchUp(finger, pos, held);
    });
    downSubscription_ = input->fingerDown.Subscribe([self](int finger, glm::vec2 pos) {
        if (self) self->OnTouchBegan(finger, pos);
    });
    moveSubscription_ = input->fingerMove.Subscribe([self](int finger, glm::vec2 pos) {
        if (self) self->OnTouchMoved(finger, pos);
    });
}

void TouchHandler::Unsubscribe() {
    // The engine may already be gone when the handler is disabled, so its presence is checked
    // before asking for the input.
    engine::Input* input = engine::Engine::HasCurrent() ? engine::Input::Current() : nullptr;
    if (!input) return;
    input->fingerUp.Unsubscribe(upSubscription_);
    input->fingerDown.Unsubscribe(downSubscription_);
    input->fingerMove.Unsubscribe(moveSubscription_);
    upSubscription_ = downSubscription_ = moveSubscription_ = 0;
}

void TouchHandler::OnTouchBegan(int fingerIndex, glm::vec2 fingerPos) {
    engine::RaycastHit hit;
    // A touch that hits nothing changes neither the receiver nor the current finger.
    if (!CastFromMainCamera(fingerPos, std::numeric_limits<float>::infinity(),
                            engine::Physics::kDefaultRaycastLayers, hit))
        return;
    engine::GameObject* hitObject = hit.collider->gameObject();
    if (hitObject->CompareTag("GUI") || hitObject->CompareTag("Accessory")) {
        // Buttons and decorations handle their own touches.
        if (receiver == kTouchReceiverCharacter && characterHolder) characterHolder->touchUp();
        receiver = kTouchReceiverNone;
        return;
    }
    const TouchReceiver oldReceiver = receiver;
    TouchReceiver next = kTouchReceiverCharacter;
    // The order of the tests matters: shouldAcceptTouch may already start a drag or pick up a
    // tool, so it is asked only when the ray hit something other than the tool area. If the table
    // declines, the character gets the touch.
    if (hit.collider != salonCollider && toolsTable &&
        toolsTable->shouldAcceptTouch(fingerIndex, fingerPos)) {
        if (oldReceiver == kTouchReceiverCharacter && characterHolder) characterHolder->touchUp();
        next = kTouchReceiverTable;
    }
    receiver = next;
    // The table had the previous touch and loses it to the character, so it is told that its touch
    // has ended.
    if (oldReceiver == kTouchReceiverTable && next != kTouchReceiverTable && toolsTable)
        toolsTable->onTouchUp(fingerIndex, fingerPos, kHandOverHeldTime);
    // A later finger takes over here; from then on the moves and the release of the earlier one
    // are ignored.
    currentFinger = fingerIndex;
}

void TouchHandler::OnTouchMoved(int fingerIndex, glm::vec2 fingerPos) {
    // Only a finger held by the table is followed, so the hand-over below goes one way: a finger
    // that has reached the character is not given back by moving.
    if (fingerIndex != currentFinger || receiver != kTouchReceiverTable) return;
    if (toolsTable) toolsTable->onTouchMoved(fingerIndex, fingerPos);
    engine::RaycastHit hit;
    // The mask has just the bit of the tool area's layer set, so colliders on other layers cannot
    // block this ray. Once a dragged finger is over the area, the character takes it and Update
    // starts feeding the tool.
    if (CastFromMainCamera(fingerPos, 100.0f, 1 << kToolAreaLayer, hit)) {
        receiver = kTouchReceiverCharacter;
        if (toolsTable) toolsTable->onTouchUp(fingerIndex, fingerPos, kHandOverHeldTime);
    }
}

void TouchHandler::OnTouchUp(int fingerIndex, glm::vec2 fingerPos, float timeHeldDown) {
    if (fingerIndex != currentFinger) return;
    if (receiver == kTouchReceiverCharacter && characterHolder) characterHolder->touchUp();
    if (receiver == kTouchReceiverTable && toolsTable)
        toolsTable->onTouchUp(fingerIndex, fingerPos, timeHeldDown);
    receiver = kTouchReceiverNone;
    // No finger is tracked at -1, which keeps Update from calling HandleInput until the next
    // touch.
    currentFinger = -1;
}

// Runs per frame rather than per move event, so the active tool also keeps working under a finger
// that rests.
void TouchHandler::Update() {
    if (!disableTouch && currentFinger >= 0 && receiver == kTouchReceiverCharacter && characterHolder)
        characterHolder->HandleInput(currentFinger);
}

void TouchHandler::Reflect(engine::Archive& a) {
    a.Field("receiver", receiver);
    a.Field("disableTouch", disableTouch);
    a.Field("currentFinger", currentFinger);
}

}  // namespace salon
