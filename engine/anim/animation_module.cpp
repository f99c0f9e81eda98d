/*
 * Steps each registered player once per Animation phase, in the order they were added. players_
 * holds plain pointers it does not own, so a player has to be removed before it is destroyed.
 */
#include "engine/anim/animation_module.h"

#include <algorithm>
#include <memory>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/engine.h"

namespace engine {

AnimationModule& AnimationModule::Install(Engine& engine) {
    // Returning the module already there keeps its players registered and makes repeated calls
    // harmless.
    if (auto* existing = engine.GetModule<AnimationModule>()) return *existing;
    AnimationClip::RegisterLoader();
    return *static_cast<AnimationModule*>(engine.AddModule(std::make_unique<AnimationModule>()));
}

AnimationModule* AnimationModule::Current() {
    // Null covers both cases: no current engine, and a current engine without this module.
    return Engine::HasCurrent() ? Engine::Current().GetModule<AnimationModule>() : nullptr;
}

void AnimationModule::BeforePhase(FramePhase phase) {
    if (phase != FramePhase::Animation) return;
    const float dt = Engine::Current().time().deltaTime();
    // Posing runs no game code, so the list cannot change under this loop.
    for (Animation* player : players_) player->Step(dt);
}

void AnimationModule::Add(Animation* player) {
    players_.push_back(player);
}

void AnimationModule::Remove(Animation* player) {
    std::erase(players_, player);
}

}  // namespace engine
