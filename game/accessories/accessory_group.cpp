/*
 * Passes the box slot's item names, object references and next index through an archive, each
 * under its own field name.
 */
#include "game/accessories/accessory_group.h"

#include "engine/core/archive.h"

namespace salon {

void AccessoryGroup::Reflect(engine::Archive& a) {
    a.Field("accessories", accessories);
    a.Field("spawnGameObject", spawnGameObject);
    a.Field("currentGameObject", currentGameObject);
    a.Field("accessoryIndex", accessoryIndex);
}

}  // namespace salon
