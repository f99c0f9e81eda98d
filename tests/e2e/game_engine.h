#pragma once
// The engine the way the application starts it, headless (no drawing): every component
// registered, the generated assets, the null sound device, input, tweens and clips, on a
// fresh shared game state.
#include <memory>

#include "engine/anim/animation_module.h"
#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/resources.h"
#include "engine/input/input.h"
#include "engine/platform/engine_components.h"
#include "engine/tween/tween.h"
#include "game/core/shared_game_state.h"
#include "game/registry/game_components.h"

namespace salon::e2e {

inline std::unique_ptr<engine::Engine> StartGameEngine(engine::Input*& input) {
    SharedGameState::ResetForTests();
    auto eng = std::make_unique<engine::Engine>();
    engine::RegisterEngineComponents();
    RegisterGameComponents();
    engine::Resources::SetRoot(STRAND_ASSETS_DIR);
    engine::Audio::Install(*eng, engine::AudioDeviceKind::Null);
    input = &engine::Input::Install(*eng);
    engine::Tween::Install(*eng);
    engine::AnimationModule::Install(*eng);
    return eng;
}

}  // namespace salon::e2e
