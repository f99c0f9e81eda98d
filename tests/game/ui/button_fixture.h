#pragma once
// Collider buttons seen by a main camera at z = 5: each a box of `size` at a point of the plane
// z = 0. The input is installed; frames are 0.05 s.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"

namespace salon::testing {

class ButtonTest : public ::testing::Test {
  protected:
    static constexpr float kDt = 0.05f;

    ButtonTest() : input(engine::Input::Install(eng)) {
        engine::GameObject* cam = engine::GameObject::Create("Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetLocalPosition({0, 0, 5});
        camera = cam->AddComponent<engine::Camera>();
    }

    template <typename Button>
    Button* MakeButton(const char* name, glm::vec3 at = glm::vec3(0.0f),
                       glm::vec3 size = {1, 1, 0.1f}) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetLocalPosition(at);
        go->AddComponent<engine::BoxCollider>()->size = size;
        return go->AddComponent<Button>();
    }
    glm::vec2 ScreenOf(glm::vec3 world) const {
        glm::vec3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng.Step(kDt);
    }
    /// One finger's gesture, each event in a frame of its own.
    void Gesture(glm::vec2 down, const std::vector<glm::vec2>& moves, glm::vec2 up) {
        input.InjectFingerDown(0, down);
        Frames(1);
        for (glm::vec2 p : moves) {
            input.InjectFingerMove(0, p);
            Frames(1);
        }
        input.InjectFingerUp(0, up);
        Frames(1);
    }

    engine::Engine eng;
    engine::Input& input;
    engine::Camera* camera = nullptr;
};

}  // namespace salon::testing
