#include "game/salon/touch_handler.h"

#include <limits>

#include "engine/core/archive.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/salon/character_holder.h"
#include "game/salon/table_touch_target.h"

namespace salon {

namespace {
bool RayUnderFinger(glm::vec2 fingerPos, engine::RaycastHit& hit, float maxDistance,
                    int layerMask) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    return engine::Physics::Raycast(camera->ScreenPointToRay({fingerPos, 0.0f}), hit, maxDistance,
                                    layerMask);
}
}  // namespace

TableTouchTarget* TouchHandler::table() const {
    return dynamic_cast<TableTouchTarget*>(toolsTable.get());
}

void TouchHandler::TouchUpCharacter() {
    if (characterHolder) characterHolder->touchUp();
}

void TouchHandler::Start() {
    if (engine::GameObject* area = engine::GameObject::Find("UseToolCollider"))
        salonCollider = area->GetComponent<engine::Collider>();
    // A ray through the head has to reach the tool area behind it.
    if (engine::GameObject* head = engine::GameObject::Find("HeadCollider"))
        head->SetLayer(engine::Physics::kIgnoreRaycastLayer);
}

void TouchHandler::OnEnable() {
    StartRoutine(SubscribeAfterDelay());
}

engine::Routine TouchHandler::SubscribeAfterDelay() {
    co_await engine::WaitForSeconds(kSubscribeDelay);
    engine::Input& input = engine::Input::Install(engine::Engine::Current());
    upSubscription_ = input.fingerUp.Subscribe(
        [this](int finger, glm::vec2 pos, float held) { OnTouchUp(finger, pos, held); });
    downSubscription_ = input.fingerDown.Subscribe(
        [this](int finger, glm::vec2 pos) { OnTouchBegan(finger, pos); });
    moveSubscription_ = input.fingerMove.Subscribe(
        [this](int finger, glm::vec2 pos) { OnTouchMoved(finger, pos); });
}

void TouchHandler::Unsubscribe() {
    engine::Input* input = engine::Input::Current();
    if (input) {
        if (upSubscription_) input->fingerUp.Unsubscribe(upSubscription_);
        if (downSubscription_) input->fingerDown.Unsubscribe(downSubscription_);
        if (moveSubscription_) input->fingerMove.Unsubscribe(moveSubscription_);
    }
    upSubscription_ = downSubscription_ = moveSubscription_ = 0;
}

void TouchHandler::OnDisable() {
    Unsubscribe();
}

void TouchHandler::OnTouchBegan(int fingerIndex, glm::vec2 fingerPos) {
    engine::RaycastHit hit;
    if (!RayUnderFinger(fingerPos, hit, std::numeric_limits<float>::infinity(),
                        engine::Physics::kDefaultRaycastLayers))
        return;

    engine::GameObject* hitObject = hit.collider->gameObject();
    if (hitObject->CompareTag("GUI") || hitObject->CompareTag("Accessory")) {
        // Buttons and decorations handle these touches themselves.
        if (receiver == kTouchReceiverCharacter) TouchUpCharacter();
        receiver = kTouchReceiverNone;
        return;
    }

    const TouchReceiver oldReceiver = receiver;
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
    receiver = newReceiver;
    currentFinger = fingerIndex;
}

void TouchHandler::OnTouchMoved(int fingerIndex, glm::vec2 fingerPos) {
    if (fingerIndex != currentFinger || receiver != kTouchReceiverTable) return;
    TableTouchTarget* tools = table();
    if (tools) tools->onTouchMoved(fingerIndex, fingerPos);
    engine::RaycastHit hit;
    if (!RayUnderFinger(fingerPos, hit, kHandOverDistance, 1 << kUseToolLayer)) return;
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
