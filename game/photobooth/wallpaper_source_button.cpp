/*
 * Reflects the holder reference for the derived buttons; manager is left out, being looked up at
 * run time.
 */
#include "game/photobooth/wallpaper_source_button.h"

#include "engine/core/archive.h"
#include "engine/core/game_object.h"
#include "game/photobooth/wallpaper_manager.h"

namespace salon {

void WallpaperSourceButton::Reflect(engine::Archive& a) {
    a.Field("wallpaperManagerHolder", wallpaperManagerHolder);
}

}  // namespace salon
