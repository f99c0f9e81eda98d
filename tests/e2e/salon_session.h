#pragma once
// The real salon on the real assets, headless: the engine with the modules the application
// installs (no drawing), the game's components, the scene "Salon" and a fixed 1/60 s frame.
// Touches are scripted in world points on the plane z = 0, turned into screen pixels through
// the salon camera.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/animation_module.h"
#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/input/input.h"
#include "engine/platform/engine_components.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/core/shared_game_state.h"
#include "game/hair/hair.h"
#include "game/registry/game_components.h"
#include "game/salon/character_holder.h"
#include "game_engine.h"

namespace salon::e2e {

class SalonSession : public ::testing::Test {
  protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        eng = StartGameEngine(input);
        BeforeSalonLoads();
        ASSERT_TRUE(eng->scenes().LoadSceneNow("Salon"));
        Step(30);  // the router listens after 0.3 s
        engine::GameObject* setup = engine::GameObject::Find("SetupScene");
        ASSERT_NE(setup, nullptr);
        holder = setup->GetComponent<CharacterHolder>();
        ASSERT_NE(holder, nullptr);
        ASSERT_GT(holder->hairCount, 0);
    }
    void TearDown() override {
        eng.reset();
        engine::Resources::Reset();
        SharedGameState::ResetForTests();
    }

    /// Runs on the fresh shared state, before the scene loads: where a session picks its
    /// customer.
    virtual void BeforeSalonLoads() {}

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) eng->Step(kDt);
    }
    glm::vec2 Screen(glm::vec3 world) const {
        glm::vec3 s = engine::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }

    std::unique_ptr<engine::Engine> eng;
    engine::Input* input = nullptr;
    CharacterHolder* holder = nullptr;
};

}  // namespace salon::e2e
