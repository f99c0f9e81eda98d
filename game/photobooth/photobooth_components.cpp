/*
 * Hands the photo booth's component types to the engine's registry in one call. A new component
 * that scene or prefab files should name needs its own line in the function. WallpaperSourceButton
 * is absent because it only serves as a base and declares no component name; the two buttons
 * derived from it are registered instead.
 */
#include "game/photobooth/photobooth_components.h"

#include "engine/core/component_registry.h"
#include "game/photobooth/camera_button.h"
#include "game/photobooth/flash.h"
#include "game/photobooth/photo_booth_photo.h"
#include "game/photobooth/photo_camera_target.h"
#include "game/photobooth/photo_over_dimming.h"
#include "game/photobooth/photo_roll_button.h"
#include "game/photobooth/wallpaper_button.h"
#include "game/photobooth/wallpaper_manager.h"
#include "game/photobooth/webcam_button.h"

namespace salon {

void RegisterPhotoboothComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<CameraButton>();
    ComponentRegistry::Register<Flash>();
    ComponentRegistry::Register<PhotoBoothPhoto>();
    ComponentRegistry::Register<PhotoCameraTarget>();
    ComponentRegistry::Register<PhotoOverDimming>();
    ComponentRegistry::Register<WallpaperManager>();
    ComponentRegistry::Register<WallpaperButton>();
    ComponentRegistry::Register<WebcamButton>();
    ComponentRegistry::Register<PhotoRollButton>();
}

}  // namespace salon
