#pragma once
// Strands on the real assets, with the animation player and a null sound device running, so
// foam planes load with their clips and bubble sounds end with the frame clock; the bubble
// holder of the salon. A fixed 0.05 s frame.
#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "engine/anim/animation_module.h"
#include "engine/audio/audio.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/platform/engine_components.h"
#include "game/audio/sound_manager.h"
#include "game/hair/hair.h"
#include "game/hair/shampoo_particle.h"
#include "game/salon/salon_components.h"
#include "strand_fixture.h"

namespace salon::testing {

/// The real assets and the game's components, with the animation player and a null sound
/// device on `eng`: foam planes load with their clips, and sounds end with the frame clock.
inline void UseFoamAssets(engine::Engine& eng) {
    SoundManager::ResetForTests();
    engine::RegisterEngineComponents();
    RegisterSalonComponents();
    engine::Resources::SetRoot(STRAND_ASSETS_DIR);
    engine::Audio::device();  // the null device, unless a source has already made one
    engine::AnimationModule::Install(eng);
}
/// After the engine is gone.
inline void ForgetFoamAssets() {
    SoundManager::ResetForTests();
    engine::Resources::Reset();
}

class FoamTest : public StrandTest {
  protected:
    static constexpr float kDt = 0.05f;

    void SetUp() override {
        StrandTest::SetUp();
        UseFoamAssets(*eng);
        bubbleHolder = engine::GameObject::Create("BubbleParticlesHolder");
    }
    void TearDown() override {
        StrandTest::TearDown();
        ForgetFoamAssets();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) eng->Step(kDt);
    }
    /// A bubble on ribbon point `pointIndex` of `hair`, on the strand's list; started after
    /// the next Step.
    ShampooParticle* AddBubble(Hair* hair, int pointIndex) {
        auto* bubble = engine::GameObject::Create("BubbleHolder")->AddComponent<ShampooParticle>();
        bubble->objectToFollow = hair;
        bubble->pointIndex = pointIndex;
        hair->shampooParticles.emplace_back(bubble);
        return bubble;
    }
    static engine::Animation* PlaneAnimation(const ShampooParticle* bubble) {
        return bubble->shampooParticleSystem->GetComponent<engine::Animation>();
    }

    engine::GameObject* bubbleHolder = nullptr;
};

}  // namespace salon::testing
