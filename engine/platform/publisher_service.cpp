/*
 * Keeps the last screen state it was told, chooses a channel name from the locale and sorts the
 * screen's dpi into classes. The state and the channel override are shared by the whole process.
 */
#include "engine/platform/publisher_service.h"

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/screen.h"

namespace engine {
namespace {

int g_lastState = 0;
std::string g_channelOverride;

}  // namespace

std::string SystemLocale() {
    // The order in which the C library itself decides the language of messages.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable set to nothing counts as unset, and the next one is tried.
        if (value && *value) return value;
    }
    return {};
}

void PublisherService::ChangeState(int screenState) {
    g_lastState = screenState;
    Log::Info("[Publisher]: screen state " + std::to_string(screenState));
}

int PublisherService::lastState() {
    return g_lastState;
}

std::string PublisherService::ChannelName() {
    return g_channelOverride.empty() ? ChannelForLocale(SystemLocale()) : g_channelOverride;
}

void PublisherService::SetChannelNameForTests(const std::string& name) {
    // An empty name brings the locale's choice back.
    g_channelOverride = name;
}

PublisherService::DensityClass PublisherService::DisplayDensityClass() {
    const float dpi = Screen::Current().dpi;
    // Upper limits are inclusive: 160 gives kMdpi, 161 gives kHdpi.
    if (dpi <= 120.0f) return kLdpi;
    if (dpi <= 160.0f) return kMdpi;
    if (dpi <= 240.0f) return kHdpi;
    return kXhdpi;
}

std::string ChannelForLocale(const std::string& locale) {
    // Only a match at the very start counts: "zh_TW.UTF-8" gives "hw", while "en_US" or no locale
    // gives "overseas".
    return locale.rfind("zh", 0) == 0 ? "hw" : "overseas";
}

}  // namespace engine
