/*
 * Holds no component list of its own: one call runs the registration function of each folder
 * below, in the order written.
 */
#include "game/registry/game_components.h"

#include "game/gallery/gallery_components.h"
#include "game/grownups/grownups_components.h"
#include "game/localization/localization_components.h"
#include "game/parental/parental_components.h"
#include "game/photobooth/photobooth_components.h"
#include "game/salon/salon_components.h"
#include "game/scenehelpers/scenehelpers_components.h"
#include "game/screens/screens_components.h"
#include "game/styles/styles_components.h"
#include "game/surroundings/surroundings_components.h"
#include "game/table/table_components.h"

namespace salon {

// A new component goes into its folder's own list. Only a new folder needs another include and
// another call here.
void RegisterGameComponents() {
    RegisterSalonComponents();
    RegisterTableComponents();
    RegisterSceneHelpersComponents();
    RegisterScreensComponents();
    RegisterLocalizationComponents();
    RegisterParentalComponents();
    RegisterSurroundingsComponents();
    RegisterPhotoboothComponents();
    RegisterStylesComponents();
    RegisterGrownupsComponents();
    RegisterGalleryComponents();
}

}  // namespace salon
