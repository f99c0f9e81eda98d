/*
 * Checks that AutoPlacement moves its object in the first frame to a point given in screen pixels,
 * and that a later change of screen size does not move it again.
 */
#include "game/scenehelpers/auto_placement.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "support/expect_near.h"

using namespace salon;

TEST(AutoPlacementTest, PlacesUnderThePaddedCornerPointOnceWhateverTheScreenDoesLater) {
    engine::Engine eng;
    engine::Screen::Current().width = 640;
    engine::Screen::Current().height = 960;
    engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetLocalPosition({0.0f, 0.0f, 10.0f});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    engine::GameObject* prop = engine::GameObject::Create("Prop");
    prop->transform()->SetLocalPosition({3.0f, -2.0f, 1.0f});
    auto* placement = prop->AddComponent<AutoPlacement>();
    placement->padding = {20.0f, 50.0f};  // y has no say

    eng.Step(0.1f);
    const glm::vec3 placed = prop->transform()->position();
    const glm::vec3 onScreen = camera->WorldToScreenPoint(placed);
    // The position is projected back to pixels to check it. A padding.x of 20 gives 40 px from the
    // left and 960 - 40 = 920 px in height; the 50 in padding.y appears in neither.
    EXPECT_NEAR(onScreen.x, 40.0f, 0.01f);
    EXPECT_NEAR(onScreen.y, 920.0f, 0.01f);

    engine::Screen::Current().width = 1280;
    engine::Screen::Current().height = 800;
    eng.Step(0.1f);
    EXPECT_EQ(prop->transform()->position(), placed);
}
