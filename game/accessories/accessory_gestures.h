#pragma once
// What the box and the table's decorations page share while a child handles an item: the
// pinch and twist of two fingers, the drop sounds and the depth order of placed items (later
// placed in front).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/input/input.h"

namespace salon {

/// A twist of the fingers turns the item this many times as far.
inline constexpr float kTwistFactor = 2.5f;
/// Depth of the oldest placed item, and the step between placed items.
inline constexpr float kFirstAccessoryDepth = 0.1f;
inline constexpr float kAccessoryDepthStep = 0.0001f;

using AccessoryList = std::vector<engine::Ref<engine::GameObject>>;

/// Screen distance between the two fingers; 1 when either is no longer down.
float fingerDistances(int firstFinger, int secondFinger);
/// Rotation about z by minus the angle of the line from the second finger to the first
/// (degrees with 3.1415 for pi); the identity when either finger is no longer down.
glm::quat fingerAngle(int firstFinger, int secondFinger);
/// Angle about z of a rotation, degrees in [0, 360).
float ZAngle(const glm::quat& rotation);
/// The item's new angle about z after the fingers turned from `previous` to `now`: the
/// turn is taken the short way (never a full spin across ±180) and amplified kTwistFactor.
float TwistedAngle(float itemAngle, const glm::quat& previous, const glm::quat& now);
/// Turns `item` about z as the two fingers turned since `previousAngle`, which becomes the
/// fingers' angle now.
void TwistWithFingers(engine::Transform& item, glm::quat& previousAngle, int firstFinger,
                      int secondFinger);
glm::quat AboutZ(float degrees);

/// Hands the fingers' down, move and up events of the engine's input to the owner's
/// onTouchBegan, onTouchMoved and onTouchUp while it is enabled.
template <typename Owner>
void ListenToFingers(Owner& owner) {
    engine::Input& input = engine::Input::Install(engine::Engine::Current());
    owner.Listen(input.fingerDown,
                 [&owner](int finger, glm::vec2 pos) { owner.onTouchBegan(finger, pos); });
    owner.Listen(input.fingerMove,
                 [&owner](int finger, glm::vec2 pos) { owner.onTouchMoved(finger, pos); });
    owner.Listen(input.fingerUp, [&owner](int finger, glm::vec2 pos, float held) {
        owner.onTouchUp(finger, pos, held);
    });
}

/// The object whose collider the main camera's ray through the finger meets first, on
/// `layerMask` within `maxDistance`; null for none (or no camera). `point` gets the hit.
engine::GameObject* ObjectUnderFinger(glm::vec2 fingerPos, int layerMask, float maxDistance,
                                      glm::vec3* point = nullptr);
/// A finger there lands on the tools table: a second finger there ends the drag.
bool FingerOnToolsTable(glm::vec2 fingerPos);

/// Depth for the item being dragged: in front of every placed one.
float GetZposition(const AccessoryList& placed);
/// Placed items in list order get depths 0.1, 0.1001, ...; gone items leave the list.
void UpdateZPositions(AccessoryList& placed);
/// Removes `item` from the list if it is there.
void RemoveFromList(AccessoryList& list, const engine::GameObject* item);
/// Whether `item` is in the list.
bool Contains(const AccessoryList& list, const engine::GameObject* item);

class Accessory;

/// One of the three pick-up sounds.
void playPickupForAccessory();
/// One of the three drop sounds, and the click of a clip when the item snapped to a strand.
void playDropForAccessory(const Accessory& accessory);

}  // namespace salon
