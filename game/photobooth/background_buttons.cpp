/*
 * Looks up the wallpaper's three buttons by name and switches their colliders, passing over an
 * object or a collider that is not there.
 */
#include "game/photobooth/background_buttons.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

namespace salon {

void SetBackgroundButtonsTouchable(bool touchable) {
    for (const char* name : {"Wallpaper", "PhotoRoll", "Webcam"}) {
        engine::GameObject* button = engine::GameObject::Find(name);
        if (!button) continue;
        if (auto* collider = button->GetComponent<engine::Collider>())
            collider->SetEnabled(touchable);
    }
}

}  // namespace salon
