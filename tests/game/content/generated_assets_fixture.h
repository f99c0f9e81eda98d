#pragma once
// An engine on the generated assets with every game component registered, the way the game
// starts; the shared game state and the strands' material are fresh in each test.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/core/resources.h"
#include "engine/platform/engine_components.h"
#include "game/core/shared_game_state.h"
#include "game/hair/custom_line_renderer.h"
#include "game/registry/game_components.h"

namespace salon::testing {

template <typename Base = ::testing::Test>
class OnGeneratedAssets : public Base {
  protected:
    void SetUp() override {
        SharedGameState::ResetForTests();
        CustomLineRenderer::mat.reset();
        eng = std::make_unique<engine::Engine>();
        engine::Resources::SetRoot(STRAND_ASSETS_DIR);
        engine::RegisterEngineComponents();
        RegisterGameComponents();
    }
    void TearDown() override {
        eng.reset();
        engine::Resources::Reset();
        CustomLineRenderer::mat.reset();
        SharedGameState::ResetForTests();
    }

    std::unique_ptr<engine::Engine> eng;
};

}  // namespace salon::testing
