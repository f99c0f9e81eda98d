/*
 * Checks that Initialize switches off the camera on the object named "CameraPhoto", and that it
 * returns quietly when the scene has no such object.
 */
#include "game/tools/tool_camera.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"

using namespace salon;

TEST(ToolCameraTest, InitializeSwitchesThePhotoCameraOffAndToleratesItsAbsence) {
    engine::Engine eng;
    ToolCamera tool;
    tool.Initialize();  // no "CameraPhoto" in the scene: nothing to do

    auto* camera = engine::GameObject::Create("CameraPhoto")->AddComponent<engine::Camera>();
    tool.Initialize();
    EXPECT_FALSE(camera->enabled());
}
