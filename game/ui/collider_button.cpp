/*
 * Passes the scene name through the archive under one key.
 */
#include "game/ui/collider_button.h"

#include "engine/core/archive.h"

namespace salon {

void ColliderButton::Reflect(engine::Archive& a) {
    a.Field("sceneToLoad", sceneToLoad);
}

}  // namespace salon
