#pragma once
// One finger at a time drives the salon: it either drags the tools table or works on the
// customer with the tool in hand. The router decides who gets a finger when it goes down,
// hands it from the table to the customer when a dragged tool reaches the customer's area
// (layer 10), and feeds the holder one HandleInput per frame while the customer owns it.
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "game/core/touch_receiver.h"

namespace engine {
class Collider;
}

namespace salon {

class CharacterHolder;
class TableTouchTarget;

class TouchHandler : public engine::Component {
public:
    CharacterHolder* characterHolder = nullptr;
    /// The tools table; none until the table exists in the scene.
    TableTouchTarget* toolsTable = nullptr;
    engine::Collider* salonCollider = nullptr;
    TouchReceiver receiver = kTouchReceiverNone;
    /// While set, fingers are still tracked but the customer gets no HandleInput.
    bool disableTouch = false;
    int currentFinger = -1;

    void OnTouchBegan(int fingerIndex, glm::vec2 fingerPos);
    void OnTouchMoved(int fingerIndex, glm::vec2 fingerPos);
    void OnTouchUp(int fingerIndex, glm::vec2 fingerPos, float timeHeldDown);

    static constexpr int kToolAreaLayer = 10;
    static constexpr float kHandOverHeldTime = 1.0f;  // long enough not to read as a swipe
    static constexpr float kTouchEnableDelay = 0.3f;

    const char* typeName() const override { return "TouchHandler"; }
    void Reflect(engine::Archive& archive) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Routine EnableTouchesAfterDelay();
    void Subscribe();
    void Unsubscribe();

    engine::SubscriptionId downSubscription_ = 0;
    engine::SubscriptionId moveSubscription_ = 0;
    engine::SubscriptionId upSubscription_ = 0;
};

}  // namespace salon
