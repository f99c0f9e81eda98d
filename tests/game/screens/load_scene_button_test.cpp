/*
 * Taps a button in the world twice and checks that the first tap alone starts the scene change, by
 * looking for more than one fade overlay in each of the frames up to the arrival in "Target".
 */
#include "game/screens/load_scene_button.h"

#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "game/screens/auto_fade.h"
#include "game/screens/screens_fixture.h"

using namespace salon;

namespace {

class LoadSceneButtonTest : public salon::testing::ScreensTest {
  protected:
    void Tap() {
        // The button's box stands at the world origin, so the point is projected through the main
        // camera rather than written as pixels that depend on the screen size.
        const glm::vec2 at = ScreenOf({0, 0, 0});
        input->InjectFingerDown(0, at);
        Frames(1);
        input->InjectFingerUp(0, at);
        Frames(1);
    }
};

TEST_F(LoadSceneButtonTest, TheFirstTapLoadsItsSceneAndASecondDoesNothing) {
    engine::GameObject* go = engine::GameObject::Create("PlayButton");
    go->AddComponent<engine::BoxCollider>()->size = {1, 1, 0.1f};
    auto* button = go->AddComponent<LoadSceneButton>();
    button->sceneToLoad = "Target";
    Frames(2);  // past the listening delay
    Tap();
    EXPECT_TRUE(button->didLoadScene);
    Tap();
    for (int frame = 0; frame < 40; ++frame) {
        Frames(1);
        EXPECT_LE(render->lastFrameOverlays().size(), 1u) << "one fade, frame " << frame;
    }
    EXPECT_EQ(SceneName(), "Target");
}

}  // namespace
