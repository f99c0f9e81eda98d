#pragma once
// The decorations page of the tools table: items stand on the counter, each over a soft
// shadow. Lifting one makes a copy that follows the finger (the table item is gone for
// good); while it is still over the table it comes forward as the finger rises and its
// shadow fades, until it has left the table. Then it can be pinched and twisted like a box
// item and dropped on the customer. Unlike the box, the page throws nothing away: a copy let
// go over no target stays where it is. It listens to the fingers itself.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/accessories/accessory_gestures.h"
#include "game/table/tool_group.h"

namespace salon {

class Accessory;

class ToolGroupAccessories : public ToolGroup {
  public:
    /// Depth from which a lifted item has left the table.
    static constexpr float kOffTableDepth = 0.5f;

    /// The items standing on this page, found when it starts.
    AccessoryList accessories;
    /// Copies lifted from the table and placed on the customer, oldest first.
    AccessoryList spawnedAccessories;
    engine::Ref<engine::GameObject> activeAccessory;
    /// Shadow of the table item being lifted; none once the copy has left the table.
    engine::Ref<engine::GameObject> activeShadow;
    int firstFinger = -1;
    int secondFinger = -1;
    float initialDistance = 0.0f;
    float initialScale = 1.0f;
    glm::quat previousAngle{1.0f, 0.0f, 0.0f, 0.0f};
    /// Item position minus the finger's point on the plane z = 0.
    glm::vec3 positionOffset{0.0f};
    /// Requested item scale.
    float scale = 1.0f;

    /// Finds the page's items and lays a shadow under each.
    void Initialize() override;
    void onTouchBegan(int fingerIndex, glm::vec2 fingerPos);
    void onTouchMoved(int fingerIndex, glm::vec2 fingerPos);
    void onTouchUp(int fingerIndex, glm::vec2 fingerPos, float timeHeldDown);
    /// max(start z - current z, 1) for the dragged item.
    float scaleCompensationForAccessory(const Accessory& accessory) const;

    ENGINE_COMPONENT_NAME(ToolGroupAccessories)
    void Reflect(engine::Archive& archive) override;

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    /// A copy of the table item `original` follows the finger from now on.
    void LiftFromTable(engine::GameObject* original, int fingerIndex, glm::vec2 fingerPos);
    /// The placed copy `item` follows the finger again.
    void PickUpPlaced(engine::GameObject* item, int fingerIndex, glm::vec2 fingerPos);
    void StartPinch(int fingerIndex, glm::vec2 fingerPos);
    /// The dragged copy at the finger: forward as it rises, never below its start height.
    void FollowFinger(Accessory& accessory, glm::vec2 fingerPos);
    void ScaleStep(Accessory& accessory);
    Accessory* active() const;
};

}  // namespace salon
