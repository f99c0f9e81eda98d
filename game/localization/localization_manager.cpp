/*
 * Builds the one manager on first use, chooses its language and answers lookups from the two maps
 * of the parsed table. A language given for this run goes before the setting, which is filled in
 * first if it is absent. That run language is kept outside the instance, so it can be given before
 * the manager exists.
 */
#include "game/localization/localization_manager.h"

#include <memory>
#include <optional>

#include "engine/core/resources.h"
#include "engine/core/settings.h"
#include "engine/platform/publisher_service.h"
#include "game/localization/lang_table.h"

namespace salon {
namespace {

constexpr const char* kTablePath = "My/lang";
constexpr const char* kSetting = "lang";

std::unique_ptr<LocalizationManager> g_instance;
std::optional<std::string> g_runLanguage;

}  // namespace

LocalizationManager::LocalizationManager() {
    if (auto table = engine::Resources::Load<engine::TextAsset>(kTablePath)) {
        LangTable parsed = ParseLangTable(table->text, kTablePath);
        dic1 = std::move(parsed.dic1);
        dic2 = std::move(parsed.dic2);
    }
}

LocalizationManager& LocalizationManager::GetInstance() {
    if (g_instance) return *g_instance;
    g_instance.reset(new LocalizationManager());
    // Done even when a run language is used below, so the setting still gets the channel's choice
    // and not the run's.
    if (!engine::Settings::HasKey(kSetting)) {
        const bool overseas = engine::PublisherService::ChannelName() == "overseas";
        engine::Settings::SetString(kSetting, overseas ? english : chinese);
        engine::Settings::Save();
    }
    // Assigned directly, because setLang would save the run's language to the setting.
    if (g_runLanguage)
        g_instance->language = *g_runLanguage;
    else
        g_instance->setLang(engine::Settings::GetString(kSetting));
    return *g_instance;
}

void LocalizationManager::ResetForTests() {
    g_instance.reset();
    g_runLanguage.reset();
}

void LocalizationManager::UseLanguageForThisRun(std::string_view lan) {
    g_runLanguage = std::string(lan);
    if (g_instance) g_instance->language = lan;
}

void LocalizationManager::setLang(std::string_view lan) {
    language = lan;
    engine::Settings::SetString(kSetting, lan);
    engine::Settings::Save();
}

// The result points into the map, so no text is copied.
const std::string* LocalizationManager::GetValue(const std::string& key) const {
    const auto& dic = language == chinese ? dic1 : dic2;
    const auto it = dic.find(key);
    return it == dic.end() ? nullptr : &it->second;
}

}  // namespace salon
