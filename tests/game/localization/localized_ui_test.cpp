// The texts and pictures bound to the language, and the language button, on a real canvas.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/settings.h"
#include "engine/render/texture_2d.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_test_scene.h"
#include "game/localization/language_button.h"
#include "game/localization/localization_fixture.h"
#include "game/localization/localization_image.h"
#include "game/localization/localization_text.h"
#include "game/localization/localized_gui_texture.h"
#include "game/localization/system_language.h"

using engine::Settings;
using salon::LanguageButton;
using salon::LocalizationManager;

namespace {

// The tests tell these pictures apart by pointer, not by pixels. The size matters only where an
// element takes on the size of its picture.
std::shared_ptr<engine::Texture> Picture(int width, int height) {
    return std::make_shared<engine::Texture2D>(width, height);
}

// A canvas scene with the small language table and tweens installed. The base scene is built
// first, so eng is ready when the constructor hands it to Tween.
class LocalizedUiTest : public engine::test::UiTestScene {
  protected:
    LocalizedUiTest() { engine::Tween::Install(eng); }

    // Places a label and binds it to a table key. The binding writes the text during a frame, so
    // callers Step before they read it.
    engine::Text* BoundText(const char* key) {
        auto* text = Place<engine::Text>({0, 0}, {200, 40});
        text->gameObject()->AddComponent<salon::LocalizationText>()->key = key;
        return text;
    }

    salon::testing::LocalizationTable table;
};

}  // namespace

TEST_F(LocalizedUiTest, BoundTextsShowTheirKeyAndFollowTheLanguageOnTheNextFrame) {
    Settings::SetString("lang", "zh");
    engine::Text* hello = BoundText("hello");
    engine::Text* missing = BoundText("no_such_key");
    // Text is put in beforehand so that the empty result proves the binding writes over it, rather
    // than never having touched the label.
    missing->SetText("left over");
    Step();
    EXPECT_EQ(hello->text(), "你好");
    EXPECT_EQ(missing->text(), "") << "a missing key shows an empty text";
    LocalizationManager::GetInstance().setLang("en");
    Step();
    EXPECT_EQ(hello->text(), "Hello");
    hello->SetText("changed by hand");
    Step();
    EXPECT_EQ(hello->text(), "Hello") << "put back every frame";
}

TEST_F(LocalizedUiTest, BoundImagesShowThePictureOfTheLanguageAndKeepItForOtherCodes) {
    Settings::SetString("lang", "zh");
    auto* image = Place<engine::Image>({0, 0}, {64, 64});
    auto* bound = image->gameObject()->AddComponent<salon::LocalizationImage>();
    bound->zh = Picture(1, 1);
    bound->en = Picture(2, 2);
    Step();
    EXPECT_EQ(image->texture(), bound->zh);
    // Here key ends up holding the language code, unlike the key of LocalizationText, which names
    // a line of the table.
    EXPECT_EQ(bound->key, "zh");
    LocalizationManager& manager = LocalizationManager::GetInstance();
    manager.setLang("en");
    Step();
    EXPECT_EQ(image->texture(), bound->en);
    // There is no picture for fr, so the English one stays on screen, yet key still moves on to
    // the new code.
    manager.setLang("fr");
    Step();
    EXPECT_EQ(image->texture(), bound->en);
    EXPECT_EQ(bound->key, "fr");
    manager.setLang("zh");
    Step();
    EXPECT_EQ(image->texture(), bound->zh);
}

TEST(SystemLanguageTest, NamesTheLanguageOfALocale) {
    // The encoding after the dot and the modifier after the @ make no difference. For Chinese the
    // region decides: CN gives simplified, TW and HK traditional, and a bare zh plain Chinese. C
    // and an empty locale count as English, while a code that is not known gives Unknown.
    const std::pair<const char*, const char*> cases[] = {
        {"en_US.UTF-8", "English"},
        {"C", "English"},
        {"", "English"},
        {"zh", "Chinese"},
        {"zh_CN.UTF-8", "ChineseSimplified"},
        {"zh_TW.UTF-8", "ChineseTraditional"},
        {"zh_HK", "ChineseTraditional"},
        {"fr_FR@euro", "French"},
        {"xx_YY", "Unknown"},
    };
    for (const auto& [locale, name] : cases)
        EXPECT_EQ(salon::SystemLanguageForLocale(locale), name) << locale;
}

// The system language picks once, at its own pixel size; with no match the default shows at
// the size the element was given; a mismatched list does nothing.
TEST_F(LocalizedUiTest, GuiTexturePicksThePictureOfTheSystemLanguage) {
    // LC_ALL outranks the other locale variables, so the result does not depend on the machine's
    // own language. It has to stay set through the Step, where the pickers choose, and is cleared
    // right after.
    setenv("LC_ALL", "zh_CN.UTF-8", 1);
    auto english = Picture(30, 20), chinese = Picture(40, 10), fallback = Picture(5, 5);
    auto make = [&](std::vector<std::string> languages,
                    std::vector<std::shared_ptr<engine::Texture>> textures) {
        auto* raw = Place<engine::RawImage>({0, 0}, {64, 64});
        // The lists are filled in only after the component is added, so the choice cannot be made
        // while it is being added; it falls in the first Step.
        auto* picker = raw->gameObject()->AddComponent<salon::LocalizedGUITexture>();
        picker->languages = std::move(languages);
        picker->textures = std::move(textures);
        picker->defaultTexture = fallback;
        return raw;
    };
    // The two lists pair up by index: ChineseSimplified is at 1, so the picture at 1 is shown and
    // the element goes from 64 by 64 to 40 by 10.
    engine::RawImage* match = make({"English", "ChineseSimplified"}, {english, chinese});
    engine::RawImage* none = make({"English", "French"}, {english, english});
    engine::RawImage* broken = make({"ChineseSimplified"}, {});
    Step();
    unsetenv("LC_ALL");
    EXPECT_EQ(match->texture(), chinese);
    EXPECT_EQ(match->rectTransform()->size(), glm::vec2(40, 10));
    EXPECT_EQ(none->texture(), fallback);
    EXPECT_EQ(none->rectTransform()->size(), glm::vec2(64, 64));
    EXPECT_EQ(broken->texture(), nullptr);
}

// Any odd or unset code is left behind after one press: fr goes to zh, and from there presses
// alternate between en and zh.
TEST(LanguageButtonTest, PressMovesFromChineseToEnglishAndFromAnythingElseToChinese) {
    EXPECT_EQ(LanguageButton::NextLanguage("zh"), "en");
    EXPECT_EQ(LanguageButton::NextLanguage("en"), "zh");
    EXPECT_EQ(LanguageButton::NextLanguage(""), "zh") << "unset";
    EXPECT_EQ(LanguageButton::NextLanguage("fr"), "zh");
}

TEST_F(LocalizedUiTest, LanguageButtonIsOfferedOnlyOnTheChineseStoresChannel) {
    for (const char* channel : {"hw", "overseas", "googleplay"}) {
        engine::PublisherService::SetChannelNameForTests(channel);
        auto* image = Place<engine::Image>({0, 0}, {64, 64});
        image->gameObject()->AddComponent<engine::Button>();
        // The state is read with no Step in between, so the component has to switch its object off
        // while it is being added. That is why the channel is set first.
        image->gameObject()->AddComponent<LanguageButton>();
        EXPECT_EQ(image->gameObject()->activeSelf(), std::string(channel) == "hw") << channel;
    }
}

// A tap on the button: the setting and every bound text change by the next frame, the button
// pops and comes back to its size; a second tap goes back.
TEST_F(LocalizedUiTest, TappingTheLanguageButtonSwitchesTheSettingAndTheTexts) {
    // This channel keeps the button active and also makes a first start Chinese, which the first
    // check on the label relies on.
    engine::PublisherService::SetChannelNameForTests("hw");
    engine::Text* hello = BoundText("hello");
    auto* image = Place<engine::Image>({300, 300}, {100, 100});
    image->gameObject()->AddComponent<engine::Button>();
    image->gameObject()->AddComponent<LanguageButton>();
    Step();
    EXPECT_EQ(hello->text(), "你好");
    // The button covers 300 to 400 on both axes, so (350, 350) is its centre.
    Down({350, 350});
    Up({350, 350});
    // The setting and the manager are checked straight after the finger lifts; the label gets one
    // more frame, because bound texts are written once per frame.
    EXPECT_EQ(Settings::GetString("lang"), "en");
    EXPECT_EQ(LocalizationManager::GetInstance().language, "en");
    Step();
    EXPECT_EQ(hello->text(), "Hello");
    EXPECT_GT(image->transform()->localScale().x, 1.0f) << "the press pops the button";
    // Thirty frames are enough for the pop to run out, so the second tap meets a button at its
    // normal size.
    Step(30);
    EXPECT_FLOAT_EQ(image->transform()->localScale().x, 1.0f);
    Down({350, 350});
    Up({350, 350});
    Step();
    EXPECT_EQ(Settings::GetString("lang"), "zh");
    EXPECT_EQ(hello->text(), "你好");
}
