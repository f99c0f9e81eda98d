/*
 * Gives each test a fresh engine and reset shared state, and makes strands that are installed and
 * ready to update.
 */
#pragma once
// A head strand installed on a bare object, the way the character holder installs one.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "game/core/shared_game_state.h"
#include "game/hair/custom_line_renderer.h"
#include "game/hair/hair.h"

namespace salon::testing {

class StrandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SharedGameState::ResetForTests();
        eng = std::make_unique<engine::Engine>();
    }
    void TearDown() override {
        // The engine goes first, so that whatever its objects do to the shared state as they are
        // torn down is wiped by the reset.
        eng.reset();
        SharedGameState::ResetForTests();
    }

    Hair* MakeStrand(float length = 1.3f, bool beard = false, bool mustache = false,
                     engine::Color32 base = {200, 100, 50, 255}) {
        engine::GameObject* go = engine::GameObject::Create("strand");
        Hair* hair = go->AddComponent<Hair>();
        hair->InstallInTarget(go, length, 0.02f, base, {10, 20, 30, 255}, {40, 50, 60, 255},
                              {70, 80, 90, 255}, {1, 2, 3, 255}, 0, beard, mustache);
        // Runs after InstallInTarget, which has set the length, colours and beard flags by then.
        hair->InitialCalculations();
        return hair;
    }

    std::unique_ptr<engine::Engine> eng;
};

}  // namespace salon::testing
