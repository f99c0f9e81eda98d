/*
 * Passes a tap on to the WallpaperManager found on the same object at Start. Without a manager, or
 * while canCancel is false, the tap does nothing.
 */
#include "game/photobooth/wallpaper_button.h"

#include "engine/core/archive.h"
#include "engine/core/game_object.h"
#include "game/photobooth/wallpaper_manager.h"

namespace salon {

void WallpaperButton::Start() {
    manager = GetComponent<WallpaperManager>();
}

void WallpaperButton::DidSelectButton() {
    if (IgnoresTouch || !manager) return;
    if (manager->canCancel) manager->AnimateNormalTextureChange();
}

void WallpaperButton::Reflect(engine::Archive& a) {
    a.Field("IgnoresTouch", IgnoresTouch);
}

}  // namespace salon
