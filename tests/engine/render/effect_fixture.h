#pragma once
// Shared by the effect renderer tests: an engine stepping fixed frames and a camera at +z
// looking down -z at the plane z = 0.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace engine::test {

class EffectTest : public testing::Test {
  protected:
    EffectTest() {
        GameObject* eye = GameObject::Create("Camera");
        eye->transform()->SetPosition({0.0f, 0.0f, 10.0f});
        camera = eye->AddComponent<Camera>();
    }
    void Run(int frames, float dt = 0.1f) {
        for (int i = 0; i < frames; ++i) eng.Step(dt);
    }
    /// The renderer's geometry as the camera would draw it (null when there is nothing).
    const Mesh* Draw(Renderer& renderer) {
        RenderItem item;
        return renderer.PrepareDraw(*camera, item) ? item.mesh : nullptr;
    }

    Engine eng{EngineConfig{.seed = 42}};
    Camera* camera;
};

}  // namespace engine::test
