/*
 * Opens the photo roll through the WallpaperManager that Start looks up on another object.
 */
#include "game/photobooth/photo_roll_button.h"

#include "engine/core/archive.h"
#include "engine/core/game_object.h"
#include "game/photobooth/wallpaper_manager.h"

namespace salon {

void PhotoRollButton::Start() {
    // A hidden button returns before the lookup, so manager stays as it was and DidSelectButton
    // relies on its null check.
    if (!dontHideButton) {
        gameObject()->SetActive(false);
        return;
    }
    if (wallpaperManagerHolder) manager = wallpaperManagerHolder->GetComponent<WallpaperManager>();
}

void PhotoRollButton::DidSelectButton() {
    if (manager) manager->showPhotoRoll();
}

void PhotoRollButton::Reflect(engine::Archive& a) {
    WallpaperSourceButton::Reflect(a);
    a.Field("dontHideButton", dontHideButton);
}

}  // namespace salon
