#pragma once
// Scene changes on code-built scenes (the generated assets serve only resources): an engine with
// the null sound device, a headless render module (so fades leave their overlays to inspect),
// input, a main camera at z = 5, and code-built scenes "Start" (where each case begins),
// "LoaderScene" (with its SceneLoader) and "Target". Frames are 1/16 s, exact in binary, so no fade
// step lands near a boundary.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/input/input.h"
#include "engine/platform/engine_components.h"
#include "engine/render/camera.h"
#include "engine/render/render_module.h"
#include "game/core/shared_game_state.h"
#include "game/screens/scene_loader.h"

namespace salon::testing {

class ScreensTest : public ::testing::Test {
  protected:
    static constexpr float kDt = 1.0f / 16.0f;

    void SetUp() override {
        SharedGameState::ResetForTests();
        eng = std::make_unique<engine::Engine>();
        engine::RegisterEngineComponents();
        engine::Resources::SetRoot(STRAND_ASSETS_DIR);
        engine::Audio::Install(*eng, engine::AudioDeviceKind::Null);
        input = &engine::Input::Install(*eng);
        render = static_cast<engine::RenderModule*>(
            eng->AddModule(std::make_unique<engine::RenderModule>(nullptr)));
        auto scene = [this](const char* name, auto fill) {
            eng->scenes().RegisterScene(name, [this, fill](engine::Scene& s) {
                engine::GameObject* cam = engine::GameObject::CreateIn(s, "Camera");
                cam->SetTag("MainCamera");
                cam->transform()->SetLocalPosition({0, 0, 5});
                cam->AddComponent<engine::Camera>();
                fill(s);
                return true;
            });
        };
        scene("Start", [](engine::Scene&) {});
        scene("LoaderScene", [](engine::Scene& s) {
            engine::GameObject::CreateIn(s, "SceneLoader")->AddComponent<SceneLoader>();
        });
        scene("Target", [](engine::Scene&) {});
        ASSERT_TRUE(eng->scenes().LoadSceneNow("Start"));
    }
    void TearDown() override {
        eng.reset();
        engine::Resources::Reset();
        SharedGameState::ResetForTests();
    }

    void Frames(int n, float dt = kDt) {
        for (int i = 0; i < n; ++i) eng->Step(dt);
    }
    const std::string& SceneName() { return eng->scenes().activeScene().name(); }
    /// The opacity of the last frame's cover, 0 when none was drawn.
    float Cover() const {
        const auto& overlays = render->lastFrameOverlays();
        return overlays.empty() ? 0.0f : overlays.back().color.a;
    }
    glm::vec2 ScreenOf(glm::vec3 world) const {
        glm::vec3 s = engine::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }

    std::unique_ptr<engine::Engine> eng;
    engine::Input* input = nullptr;
    engine::RenderModule* render = nullptr;
};

}  // namespace salon::testing
