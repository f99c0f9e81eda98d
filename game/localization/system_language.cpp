/*
 * Turns a locale string into an English language name by cutting out its leading language code and
 * looking that up in a table. Chinese is handled apart, since its name also depends on what
 * follows the code.
 */
#include "game/localization/system_language.h"

#include <utility>

#include "engine/platform/publisher_service.h"

namespace salon {
namespace {

constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"en", "English"},  {"fr", "French"},     {"de", "German"}, {"es", "Spanish"},
    {"it", "Italian"},  {"pt", "Portuguese"}, {"nl", "Dutch"},  {"ru", "Russian"},
    {"ja", "Japanese"}, {"ko", "Korean"},     {"ar", "Arabic"}, {"tr", "Turkish"},
};

// Traditional characters are written in Taiwan, Hong Kong and Macao.
bool IsTraditionalChinese(std::string_view locale) {
    for (std::string_view mark : {"_TW", "_HK", "_MO", "Hant"})
        if (locale.find(mark) != std::string_view::npos) return true;
    return false;
}

}  // namespace

std::string SystemLanguageForLocale(std::string_view locale) {
    // zh_TW.UTF-8 gives zh and pt_BR gives pt; a locale with none of these separators is taken
    // whole.
    const std::string_view language = locale.substr(0, locale.find_first_of("_-.@"));
    if (language.empty() || language == "C" || language == "POSIX") return "English";
    if (language == "zh") {
        // A bare zh says nothing of region or script, so neither written form is claimed.
        if (locale.size() == language.size()) return "Chinese";
        return IsTraditionalChinese(locale) ? "ChineseTraditional" : "ChineseSimplified";
    }
    for (const auto& [code, name] : kLanguages)
        if (language == code) return std::string(name);
    return "Unknown";
}

std::string SystemLanguage() {
    return SystemLanguageForLocale(engine::SystemLocale());
}

}  // namespace salon
