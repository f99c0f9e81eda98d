/*
 * Drives the home button with injected fingers on a canvas measured in screen pixels. MakeButton
 * sets the screen width, builds both pictures and runs one frame, in which the button picks one
 * picture and destroys the other. The tests then wait with Listening, since touches are ignored at
 * first, and send a finger down and up. The result is read from the picture's rectangle and from
 * the name of the active scene, "Start" if nothing happened and "StartScreen" after a valid press.
 */
#include "game/screens/home_button.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_module.h"
#include "game/screens/screens_fixture.h"

using namespace salon;

namespace {

// A canvas in screen pixels with the button's two pictures at (20, 20), 100 pixels square,
// and a stand-in start screen to go home to.
class HomeButtonTest : public salon::testing::ScreensTest {
  protected:
    void SetUp() override {
        salon::testing::ScreensTest::SetUp();
        engine::UiModule::Install(*eng);
        eng->scenes().RegisterScene("StartScreen", [](engine::Scene&) { return true; });
    }
    HomeButton* MakeButton(int screenWidth) {
        // Set before the button exists, because its choice of picture and size depends on the
        // width.
        eng->screen().width = screenWidth;
        engine::GameObject* canvas = engine::GameObject::Create("HomeCanvas");
        canvas->AddComponent<engine::Canvas>();
        button = canvas->AddComponent<HomeButton>();
        button->homeButtonHigh = Picture(canvas, "HomeButtonHigh");
        button->homeButtonLow = Picture(canvas, "HomeButtonLow");
        Frames(1);
        return button;
    }
    engine::Image* Picture(engine::GameObject* canvas, const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        auto* rect = go->AddComponent<engine::RectTransform>();
        go->transform()->SetParent(canvas->transform(), false);
        // With anchors and pivot all at the canvas's (0, 0) corner, the anchored position is the
        // picture's own corner, so the screen rectangle is exactly {20, 20, 100, 100}.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetPivot({0, 0});
        rect->SetAnchoredPosition({20, 20});
        rect->SetSizeDelta({100, 100});
        return go->AddComponent<engine::Image>();
    }
    engine::Rect Placed() const {
        return HomeButton::RectTransformToRect(
            *button->homeButton->GetComponent<engine::RectTransform>());
    }
    void Touch(glm::vec2 down, glm::vec2 up) {
        // Each event gets a frame of its own, so the button sees the press and the lift one after
        // the other.
        input->InjectFingerDown(0, down);
        Frames(1);
        input->InjectFingerUp(0, up);
        Frames(1);
    }
    // Steps until the button accepts touches. A press sent earlier would be ignored, and a test
    // that expects nothing to happen would then pass for the wrong reason.
    void Listening() {
        while (!button->listening()) Frames(1);
    }

    // The picture spans 20 to 120 on both axes, so this is its centre, still inside when the
    // picture grows; (400, 400) lies beyond it at either size.
    static constexpr glm::vec2 kInside{70, 70};
    static constexpr glm::vec2 kOutside{400, 400};
    HomeButton* button = nullptr;
};

TEST_F(HomeButtonTest, TheLargePictureServesScreensWiderThan800) {
    // The cases sit on both sides of each limit: 801 takes the large picture and 800 the small
    // one, while 321 keeps the full 100 pixels and 320 halves them to 50.
    struct Case {
        int width;
        bool large;
        float size;
    } cases[] = {{1280, true, 100}, {801, true, 100},  {800, false, 100},
                 {790, false, 100}, {321, false, 100}, {320, false, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        MakeButton(c.width);
        const engine::Ref<engine::Image>& kept =
            c.large ? button->homeButtonHigh : button->homeButtonLow;
        const engine::Ref<engine::Image>& dropped =
            c.large ? button->homeButtonLow : button->homeButtonHigh;
        EXPECT_EQ(button->homeButton, kept.get());
        EXPECT_FALSE(dropped) << "the other picture is destroyed";
        EXPECT_FLOAT_EQ(button->normalRect.width, c.size);
        // Removes the canvas with its button at once, so the next width starts with a single
        // button.
        engine::DestroyImmediate(button->gameObject());
    }
}

TEST_F(HomeButtonTest, GrowsAboutItsCentreWhilePressedAndGoesHomeWhenLiftedOverIt) {
    MakeButton(1280);
    Listening();
    input->InjectFingerDown(0, kInside);
    Frames(1);
    EXPECT_TRUE(button->selected);
    // Growing by a tenth about the centre adds 10 pixels to each side length and moves the corner
    // by half of that: 20 - 5 = 15 and 100 + 10 = 110.
    EXPECT_EQ(Placed(), (engine::Rect{15, 15, 110, 110}));
    input->InjectFingerUp(0, kInside);
    Frames(1);
    EXPECT_EQ(Placed(), (engine::Rect{20, 20, 100, 100}));
    Frames(30);
    EXPECT_EQ(SceneName(), "StartScreen");
}

TEST_F(HomeButtonTest, TouchesThatDoNotBothLandOnItStayInTheScene) {
    struct Case {
        const char* what;
        glm::vec2 down, up;
    } cases[] = {{"down on it, lifted outside", kInside, kOutside},
                 {"down outside, lifted on it", kOutside, kInside}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeButton(1280);
        Listening();
        Touch(c.down, c.up);
        EXPECT_EQ(Placed(), (engine::Rect{20, 20, 100, 100}));
        // The same 30 frames are enough for a valid press to reach "StartScreen", so still being
        // in "Start" means that no change was under way.
        Frames(30);
        EXPECT_EQ(SceneName(), "Start");
        EXPECT_TRUE(render->lastFrameOverlays().empty());
        engine::DestroyImmediate(button->gameObject());
    }
}

TEST_F(HomeButtonTest, IgnoresTouchesInTheFirstHalfSecond) {
    MakeButton(1280);
    Touch(kInside, kInside);
    EXPECT_FALSE(button->selected);
    Frames(30);
    EXPECT_EQ(SceneName(), "Start");
    Frames(4);  // 0.5 s since it was enabled
    EXPECT_TRUE(button->listening());
}

}  // namespace
