// Chinese and English texts on screen through the system font that fontconfig finds.
#include <gtest/gtest.h>

#include "engine/core/settings.h"
#include "engine/render/gl_test_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_module.h"
#include "game/localization/localization_fixture.h"
#include "game/localization/localization_text.h"

namespace {

using engine::Color32;

// Shows a single label, centred on a black ground, and hands back the pixels of the screen. A test
// changes the label or the language, draws a frame and compares the pictures. Without a system
// font the tests are skipped.
class LocalizedTextRenderTest : public engine::testing_gl::GlRenderTest {
  protected:
    void SetUp() override {
        GlRenderTest::SetUp();
        // A skip in the base SetUp only leaves that function, so this one has to stop by itself
        // before it uses the engine.
        if (IsSkipped()) return;
        if (!engine::Font::System()) GTEST_SKIP() << "no system font";
        engine::UiModule::Install(*engine);
        AddCamera(engine::Color::Black());
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* go = engine::GameObject::Create("Label");
        go->transform()->SetParent(canvas->transform(), false);
        text = go->AddComponent<engine::Text>();
        text->fontSize = 40;
        text->alignment = engine::TextAnchor::MiddleCenter;
        text->wrap = false;
        text->rectTransform()->SetSizeDelta({64, 64});
    }
    /// The screen with `shown` on it.
    std::vector<Color32> Draw(const std::string& shown) {
        text->SetText(shown);
        Frame();
        return AllPixels();
    }
    // Counts the pixels clearly brighter than the black ground. Joining the channels with "or"
    // gives at least the largest of them: (30, 12, 0) gives 30 and stays dark, while (32, 16, 0)
    // gives 48 and counts as lit.
    static int Lit(const std::vector<Color32>& pixels) {
        int lit = 0;
        for (const Color32& c : pixels) lit += (c.r | c.g | c.b) > 40;
        return lit;
    }

    // Built before SetUp and destroyed after TearDown, so the table and the assets root are there
    // for the whole test.
    salon::testing::LocalizationTable table;
    engine::Text* text = nullptr;
};

}  // namespace

// A font without the glyphs draws the same box for every character, or nothing: two
// different characters of each script must light pixels and look different.
TEST_F(LocalizedTextRenderTest, ChineseAndEnglishCharactersEachDrawTheirOwnShape) {
    for (const auto& [first, second] :
         {std::pair{"你", "好"}, std::pair{"中", "文"}, std::pair{"H", "e"}, std::pair{"E", "N"}}) {
        // Both characters go through the same label, so place, size and colour are equal and a
        // difference comes from the glyphs.
        const std::vector<Color32> a = Draw(first), b = Draw(second);
        EXPECT_GT(Lit(a), 20) << first;
        EXPECT_GT(Lit(b), 20) << second;
        EXPECT_NE(a, b) << first << " and " << second << " look the same";
    }
}

TEST_F(LocalizedTextRenderTest, ABoundTextRedrawsInTheOtherLanguageOnTheNextFrame) {
    // Stored before the first frame, so the manager starts in Chinese whatever the channel is.
    engine::Settings::SetString("lang", "zh");
    text->gameObject()->AddComponent<salon::LocalizationText>()->key = "hello";
    text->fontSize = 20;
    Frame();
    const std::vector<Color32> chinese = AllPixels();
    // Nothing here touches the label itself; the bound component has to pick up the new language
    // during the next Frame.
    salon::LocalizationManager::GetInstance().setLang("en");
    Frame();
    const std::vector<Color32> english = AllPixels();
    EXPECT_GT(Lit(chinese), 40);
    EXPECT_GT(Lit(english), 40);
    EXPECT_NE(chinese, english);
}
