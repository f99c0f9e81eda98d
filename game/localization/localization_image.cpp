/*
 * Compares the language last applied with the manager's on each refresh and sets a texture only
 * when the two differ.
 */
#include "game/localization/localization_image.h"

#include "engine/core/archive.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "game/localization/localization_manager.h"

namespace salon {

void LocalizationImage::Reflect(engine::Archive& a) {
    a.Field("key", key);
    engine::ReflectTexture(a, "zh", zhPath_, zh);
    engine::ReflectTexture(a, "en", enPath_, en);
}

void LocalizationImage::Refresh() {
    const std::string& language = LocalizationManager::GetInstance().language;
    if (key == language) return;
    // Noted before the Image is looked up, so an object without one is not searched again until
    // the language changes.
    key = language;
    engine::Image* image = GetComponent<engine::Image>();
    if (!image) return;
    if (key == LocalizationManager::chinese)
        image->SetTexture(zh);
    else if (key == LocalizationManager::english)
        image->SetTexture(en);
}

}  // namespace salon
