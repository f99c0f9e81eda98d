/*
 * Copies the manager's text for a key, so the result does not depend on the manager's maps
 * afterwards.
 */
#include "game/parental/gate_text.h"

#include "engine/core/log.h"
#include "game/localization/localization_manager.h"

namespace salon {

std::string GateText(const std::string& key) {
    if (const std::string* text = LocalizationManager::GetInstance().GetValue(key)) return *text;
    engine::Log::Warning("parental gate: no text for " + key);
    return {};
}

}  // namespace salon
