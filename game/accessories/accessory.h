#pragma once
// One decoration in the salon. Let go over the customer it is either installed on a part of
// the character (face, hats or neck area: it rides along with that part) or snapped to a hair
// strand, whose ribbon point it follows every frame, turning with the strand so a clip swings
// with the hair. When that part of the strand is cut or shaved, or the child throws the item
// away, it falls off the bottom of the screen with a random twist and is destroyed.
#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/hair/strand_accessory.h"

namespace salon {

class Accessories;
class Hair;

class Accessory : public StrandAccessory {
  public:
    /// Lifted out of the box or off the table (set by them).
    bool didLeaveTable = false;
    /// World position when the item started.
    glm::vec3 startPosition{0.0f};
    /// Strand angle minus item angle at snapping, degrees.
    float initialAngle = 0.0f;
    /// Depth given by whoever placed it: later placed items lie in front.
    float zOffset = 0.0f;
    /// The strand followed lies behind the head: the item turns with it but keeps its place.
    bool belongsToBackHair = false;
    /// Item position minus the followed point, in the strand's space, z = 0.
    glm::vec3 positionOffset{0.0f};
    /// Copied from the item's AccessoryHolder at pick-up.
    float maxAccessoryScale = 0.0f;
    float minAccessoryScale = 0.0f;
    /// The box that made the item; none for items lifted off the table.
    engine::Ref<Accessories> parentGroup;
    /// The box slot it came from, an index into the box's groups; -1 for none.
    int accessoryGroup = -1;
    bool isHat = false;
    bool isGlasses = false;

    /// Snaps to the strand's ribbon point nearest the item (point 2 or beyond).
    virtual void InstallInHair(Hair* h);
    /// Rides on `target` from now on; glasses ride on the face that follows the finger.
    void InstallInTarget(engine::GameObject* target);
    /// Lets go of the strand, and leaves its list when `removeFromArray`.
    void StopFollowingHair(bool removeFromArray);
    /// Falls off the screen in 0.8 s with a random twist, then RemoveMe.
    void DestroyAccessory() override;
    /// The end of the fall: the item's object goes at once.
    void RemoveMe();
    /// Angle of the followed ribbon segment in the world, degrees.
    float hairRotation() const;

    ENGINE_COMPONENT_NAME(Accessory)
    void Reflect(engine::Archive& archive) override;

  protected:
    void Start() override;
    /// After the strands and the customer's animation have moved this frame.
    void LateUpdate() override;

  private:
    void updateHat();
    void updateAccessory();
    /// Points of the followed ribbon; null when the strand or its ribbon is gone.
    const glm::vec3* FollowedPoint(int index) const;
};

}  // namespace salon
