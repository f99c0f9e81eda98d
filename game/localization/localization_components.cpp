/*
 * Registers four component types with the engine's registry in a single call, so the caller needs
 * none of their headers; a further localized component needs its own line here and its include
 * above.
 */
#include "game/localization/localization_components.h"

#include "engine/core/component_registry.h"
#include "game/localization/language_button.h"
#include "game/localization/localization_image.h"
#include "game/localization/localization_text.h"
#include "game/localization/localized_gui_texture.h"

namespace salon {

void RegisterLocalizationComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<LocalizationText>();
    ComponentRegistry::Register<LocalizationImage>();
    ComponentRegistry::Register<LocalizedGUITexture>();
    ComponentRegistry::Register<LanguageButton>();
}

}  // namespace salon
