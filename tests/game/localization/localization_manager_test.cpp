/*
 * Checks how LocalizationManager settles on a language and which text it then gives for a key. A
 * language set for the run beats the stored "lang" setting, which beats the publisher's channel.
 * Tests that depend on the channel or the setting put them in place before the first GetInstance,
 * as the fixture has made the manager start afresh.
 */
#include "game/localization/localization_manager.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "game/localization/localization_fixture.h"

using engine::Settings;
using salon::LocalizationManager;
using salon::testing::LocalizationTest;

namespace {

struct ChannelCase {
    const char* channel;
    const char* lang;
    const char* hello;
};

class FirstStartTest : public LocalizationTest,
                       public ::testing::WithParamInterface<ChannelCase> {};

}  // namespace

TEST_P(FirstStartTest, TheChannelPicksTheLanguageAndItIsSaved) {
    engine::PublisherService::SetChannelNameForTests(GetParam().channel);
    EXPECT_EQ(Hello(), GetParam().hello);
    EXPECT_EQ(LocalizationManager::GetInstance().language, GetParam().lang);
    Settings::Reset();  // read back from the file
    EXPECT_EQ(Settings::GetString("lang"), GetParam().lang);
}

// Of these channels only overseas starts in English; googleplay starts in Chinese just as hw does.
INSTANTIATE_TEST_SUITE_P(Channels, FirstStartTest,
                         ::testing::Values(ChannelCase{"overseas", "en", "Hello"},
                                           ChannelCase{"hw", "zh", "你好"},
                                           ChannelCase{"googleplay", "zh", "你好"}));

TEST_F(LocalizationTest, AStoredLanguageWinsOverTheChannel) {
    Settings::SetString("lang", "zh");
    engine::PublisherService::SetChannelNameForTests("overseas");
    EXPECT_EQ(Hello(), "你好");
    EXPECT_EQ(Settings::GetString("lang"), "zh");
}

TEST_F(LocalizationTest, SetLangSwitchesTextsAndRemembersTheChoice) {
    engine::PublisherService::SetChannelNameForTests("hw");
    LocalizationManager& manager = LocalizationManager::GetInstance();
    manager.setLang("en");
    EXPECT_EQ(Hello(), "Hello");
    manager.setLang("fr");
    EXPECT_EQ(Hello(), "Hello") << "any code but zh reads English";
    manager.setLang("zh");
    EXPECT_EQ(Hello(), "你好");
    // An unknown key gives null, not an empty text, so callers can tell the two apart.
    EXPECT_EQ(manager.GetValue("missing"), nullptr);

    manager.setLang("en");
    // Reset drops the settings in memory and UseTable forgets the manager, so English can come
    // only from the saved choice. The channel is still hw, which by itself would give Chinese.
    Settings::Reset();
    UseTable(salon::testing::kSmallTable);  // a new process
    EXPECT_EQ(Hello(), "Hello");
}

TEST_F(LocalizationTest, AMissingTableWarnsAndEveryKeyIsMissing) {
    UseTable(nullptr);
    // The capture must be in place before Hello, which makes the manager anew and needs the table.
    engine::LogCapture log;
    EXPECT_EQ(Hello(), "(none)");
    EXPECT_TRUE(log.Contains("My/lang", engine::LogLevel::Warning));
}

// --lang: the run speaks it, before and after the manager exists, and the setting keeps
// what the player chose.
TEST_F(LocalizationTest, ALanguageForTheRunWinsWithoutBeingSaved) {
    Settings::SetString("lang", "zh");
    // Written to the file now, so that the Reset below has a zh to read back.
    Settings::Save();
    LocalizationManager::UseLanguageForThisRun("en");
    EXPECT_EQ(Hello(), "Hello");
    LocalizationManager::UseLanguageForThisRun("zh");
    EXPECT_EQ(Hello(), "你好");
    // The run ends on en, so the zh read back below cannot have come from the run's language.
    LocalizationManager::UseLanguageForThisRun("en");
    Settings::Reset();
    EXPECT_EQ(Settings::GetString("lang"), "zh");
}
