/*
 * Checks that holding the back key down leads to a single faded change to the start scene.
 */
#include "game/screens/android_back_button.h"

#include <gtest/gtest.h>

#include "game/screens/screens_fixture.h"

using namespace salon;

namespace {

constexpr int kEscape = 27;  // the back key's code

class AndroidBackButtonTest : public salon::testing::ScreensTest {};

TEST_F(AndroidBackButtonTest, HoldingTheBackKeyStartsOneSceneChange) {
    eng->scenes().RegisterScene("StartScreen", [](engine::Scene&) { return true; });
    auto* back = engine::GameObject::Create("Navigation")->AddComponent<AndroidBackButton>();
    Frames(1);
    EXPECT_FALSE(back->didExit);
    input->InjectKeyDown(kEscape);
    Frames(1);
    EXPECT_TRUE(back->didExit);
    // The key is never released, so a fade started anew on a later frame would show up as a second
    // overlay.
    for (int frame = 0; frame < 40; ++frame) {
        Frames(1);
        EXPECT_LE(render->lastFrameOverlays().size(), 1u) << frame;
    }
    EXPECT_EQ(SceneName(), "StartScreen");
}

}  // namespace
