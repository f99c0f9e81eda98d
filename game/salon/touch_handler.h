#pragma once
// Decides who gets a finger in the salon: the tools table or the customer. Hands a finger
// dragged from the table over to the customer when the tool in it reaches the customer's
// tool area (layer 10), and feeds the holder one HandleInput per frame while the customer
// owns the finger. Found by other components as the object "TouchHandler".
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "game/salon/touch_receiver.h"

namespace salon {

class CharacterHolder;
class TableTouchTarget;

class TouchHandler : public engine::Component {
  public:
    /// Touches in the first 0.3 s after the router is added (or enabled again) are ignored.
    static constexpr float kSubscribeDelay = 0.3f;
    /// Layer of the customer's tool area that takes a dragged tool from the table.
    static constexpr int kUseToolLayer = 10;
    /// How far the hand-over ray reaches.
    static constexpr float kHandOverDistance = 100.0f;
    /// Held time given to the table when it loses a finger: long enough not to be a swipe.
    static constexpr float kHandOverHeldTime = 1.0f;

    engine::Ref<CharacterHolder> characterHolder;
    /// The tools table: a component that implements TableTouchTarget, or none.
    engine::Ref<engine::Component> toolsTable;
    /// Collider of "UseToolCollider", the area in front of the customer where tools work.
    engine::Ref<engine::Collider> salonCollider;
    TouchReceiver receiver = kTouchReceiverNone;
    /// While set, fingers are still tracked but the customer gets no HandleInput.
    bool disableTouch = false;
    int currentFinger = -1;

    void OnTouchBegan(int fingerIndex, glm::vec2 fingerPos);
    void OnTouchMoved(int fingerIndex, glm::vec2 fingerPos);
    void OnTouchUp(int fingerIndex, glm::vec2 fingerPos, float timeHeldDown);

    ENGINE_COMPONENT_NAME(TouchHandler)
    void Reflect(engine::Archive& archive) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

  private:
    engine::Routine HearAfterDelay();
    TableTouchTarget* table() const;
    void TouchUpCharacter();

    /// The finger events are listened to for the router's life but only heard from 0.3 s
    /// after each enable.
    bool _hearing = false;
};

}  // namespace salon
