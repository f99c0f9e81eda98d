/*
 * Looks the customer up by name on every call, so no pointer outlives a scene change.
 */
#include "game/accessories/accessory_drop_target.h"

#include "engine/core/game_object.h"

namespace salon {

AccessoryDropTarget* AccessoryDropTarget::InScene() {
    engine::GameObject* setup = engine::GameObject::Find("SetupScene");
    return setup ? setup->GetComponent<AccessoryDropTarget>() : nullptr;
}

}  // namespace salon
