#pragma once
// The box of decorations, on the scene object "AccessoryBox". Each slot shows one item and
// cycles through its own list. The child drags an item out with one finger, may pinch and
// twist it with a second, and lets go over the customer: the item sticks to the face, a hat
// or neck area, or the strand under it. Let go elsewhere, or tapped, it falls away. Placed
// items can be picked up again. The box listens to the fingers itself; the touch router
// leaves touches on decorations alone.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/accessories/accessory_gestures.h"
#include "game/accessories/accessory_group.h"

namespace salon {

class Accessory;

class Accessories : public engine::Component {
  public:
    /// Beyond this many placed items the oldest falls away.
    static constexpr int kMaxPlacedAccessories = 50;
    /// A touch shorter than this, in seconds, throws the item away.
    static constexpr float kTapSeconds = 0.2f;

    /// Items out of the box and still in the scene, oldest placed first; the item dragged
    /// from a slot is in it while dragged.
    AccessoryList spawnedAccessories;
    std::vector<AccessoryGroup> accessoryGroups;
    engine::Ref<engine::GameObject> activeAccessory;
    float initialDistance = 0.0f;
    float initialScale = 1.0f;
    /// Requested item scale before clamping.
    float scale = 1.0f;
    glm::quat previousAngle{1.0f, 0.0f, 0.0f, 0.0f};
    /// Item position minus the grab point, z = 0.
    glm::vec3 positionOffset{0.0f};
    int firstFinger = -1;
    int secondFinger = -1;
    /// Lift after a pick-up, growing to 60 in 0.15 s.
    float offsetY = 0.0f;
    /// Extra scale while an item comes out of a slot.
    float boostScale = 1.0f;
    bool shouldRotate = false;
    bool shouldScaleInitial = false;

    void onTouchBegan(int fingerIndex, glm::vec2 fingerPos);
    void onTouchMoved(int fingerIndex, glm::vec2 fingerPos);
    void onTouchUp(int fingerIndex, glm::vec2 fingerPos, float timeHeldDown);
    /// Fills the slot with its next item, unless it holds one.
    void addNewAccessoryInGroup(AccessoryGroup& agroup);
    /// max(2 * (start z - current z), 1) for the dragged item.
    float scaleCompensationForAccessory(const Accessory& accessory) const;
    /// Drops a discarded item from the placed list (it falls on its own).
    void ForgetAccessory(const engine::GameObject* item);

    ENGINE_COMPONENT_NAME(Accessories)
    void Reflect(engine::Archive& archive) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    /// A first finger: takes the slot or placed item under it, if any.
    void PickUp(int fingerIndex, glm::vec2 fingerPos);
    /// A second finger: starts the pinch, or throws the item away on the table.
    void StartPinch(int fingerIndex, glm::vec2 fingerPos);
    /// Attaches the released item to the customer or lets it fall.
    void Release(Accessory& accessory, float timeHeldDown);
    void UpdateActiveAccessoryPosition();
    void scaleActiveAccessory();
    Accessory* active() const;
};

}  // namespace salon
