/*
 * Looks up the key on each refresh and writes to the Text only when its content differs from the
 * translation, so other text put there is replaced at the next refresh.
 */
#include "game/localization/localization_text.h"

#include "engine/core/archive.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/localization/localization_manager.h"

namespace salon {

void LocalizationText::Reflect(engine::Archive& a) {
    a.Field("key", key);
}

void LocalizationText::Refresh() {
    engine::Text* text = GetComponent<engine::Text>();
    if (!text) return;
    // Gives the reference below an empty string to bind to when the lookup returns null.
    static const std::string kNone;
    const std::string* value = LocalizationManager::GetInstance().GetValue(key);
    const std::string& shown = value ? *value : kNone;
    if (text->text() != shown) text->SetText(shown);
}

}  // namespace salon
