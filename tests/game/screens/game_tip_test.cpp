/*
 * Checks when the tip panel slides in and out, using a bare engine with tweens, a panel and two
 * buttons. MakeTip builds the objects, and the steps that follow start the tip and move its panel
 * between x = 0 and kHiddenX, with y staying at -100. The stored setting FirstShowTip decides
 * whether the tip opens by itself, so a test that needs a seen tip must write it before the first
 * frame.
 */
#include "game/screens/game_tip.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/settings.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

using namespace salon;

namespace {

constexpr float kDt = 0.1f;

class GameTipTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The settings are static and outlast the engine, so a FirstShowTip left by one test would
        // change how the next tip opens. They are cleared on both sides of each test.
        engine::Settings::Reset();
        engine::Tween::Install(eng);
    }
    void TearDown() override { engine::Settings::Reset(); }

    /// The panel with its two buttons; the tip starts with the next frame.
    void MakeTip() {
        panel = engine::GameObject::Create("GameTip");
        rect = panel->AddComponent<engine::RectTransform>();
        closeBtn = Button("CloseBtn");
        showBtn = Button("ShowBtn");
        // Added last, when the panel already has its rect and both buttons as children.
        tip = panel->AddComponent<GameTip>();
    }
    engine::Button* Button(const char* name) {
        engine::GameObject* button = engine::GameObject::Create(name);
        button->AddComponent<engine::RectTransform>();
        button->transform()->SetParent(panel->transform(), false);
        return button->AddComponent<engine::Button>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng.Step(kDt);
    }
    bool Shown() const {
        // A false result does not tell which of the two buttons is in the wrong state, which is
        // why the closing test also looks at showBtn itself.
        return closeBtn->gameObject()->activeSelf() && !showBtn->gameObject()->activeSelf();
    }

    engine::Engine eng;
    engine::GameObject* panel = nullptr;
    engine::RectTransform* rect = nullptr;
    engine::Button* closeBtn = nullptr;
    engine::Button* showBtn = nullptr;
    GameTip* tip = nullptr;
};

TEST_F(GameTipTest, OnTheVeryFirstStartTheTipSlidesInByItself) {
    MakeTip();
    Frames(1);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(engine::Settings::GetInt("FirstShowTip"), 1);
    EXPECT_LT(rect->anchoredPosition().x, GameTip::kHiddenX);
    Frames(6);
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(0.0f, -100.0f));
}

TEST_F(GameTipTest, ASeenTipStaysOffScreenUntilShowBtnIsPressed) {
    engine::Settings::SetInt("FirstShowTip", 1);
    MakeTip();
    Frames(10);
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(GameTip::kHiddenX, -100.0f));

    showBtn->onClick.Raise();
    // No frame has run since the click: the buttons swap within it, and only the slide needs time.
    EXPECT_TRUE(Shown());
    Frames(6);
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(0.0f, -100.0f));
    closeBtn->onClick.Raise();
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(showBtn->gameObject()->activeSelf());
    Frames(6);
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(GameTip::kHiddenX, -100.0f));
}

TEST_F(GameTipTest, ShowBtnWhileSlidingOutTurnsThePanelBackFromWhereItIs) {
    MakeTip();
    // Seven frames cover the start and the whole slide in, so the panel closes from x = 0. Three
    // frames of 0.1 s then leave it part of the way out, where the six-frame slide can still be
    // turned round.
    Frames(7);
    closeBtn->onClick.Raise();
    Frames(3);
    const float halfwayOut = rect->anchoredPosition().x;
    ASSERT_GT(halfwayOut, 0.0f);
    ASSERT_LT(halfwayOut, GameTip::kHiddenX);

    showBtn->onClick.Raise();
    Frames(1);
    EXPECT_LT(rect->anchoredPosition().x, halfwayOut) << "on its way back, not out first";
    EXPECT_GT(rect->anchoredPosition().x, 0.0f);
    Frames(5);
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(0.0f, -100.0f));
}

}  // namespace
