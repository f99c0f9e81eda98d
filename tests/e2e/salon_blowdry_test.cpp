// The blow-dryer held beside the real customer's washed head blows all the foam off at once,
// dries every strand, blows the hair about and streams warm air at the head; letting go stops
// the air and the dryer.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "foam_session.h"
#include "game/tools/tool_sounds.h"

using namespace salon;
using salon::e2e::FoamSession;

TEST_F(FoamSession, TheBlowDryerBlowsTheFoamOffDriesTheHairAndBlowsAtTheHead) {
    LatherTheHead();
    ASSERT_GT(FoamedStrands(), 0);
    std::vector<std::array<glm::vec2, 4>> before;
    for (Hair* hair : holder->hairs) {
        hair->wetFactor = 0.4f;
        hair->UpdateColors();
        before.push_back(hair->p);
    }

    PickTool(SDLK_7, kBlowDry);
    std::vector<glm::vec3> beside;
    for (int i = 0; i <= 12; ++i) beside.push_back({0.9f - 0.01f * i, 2.2f, 0.0f});
    Drag({beside[0], beside[1]}, true);  // the first frame of a touch only records the finger
    EXPECT_EQ(FoamedStrands(), 0);
    EXPECT_EQ(LiveBubbles(), 0);
    for (std::size_t i = 2; i < beside.size(); ++i) {
        input->InjectFingerMove(0, Screen(beside[i]));
        Step();
    }

    auto* air = engine::GameObject::Find("BlowdryParticle")->GetComponent<engine::ParticleSystem>();
    auto* wind =
        engine::GameObject::Find("BlowdryParticle2")->GetComponent<engine::ParticleSystem>();
    for (const engine::ParticleSystem* effect : {air, wind}) {
        EXPECT_TRUE(effect->isEmitting());
        EXPECT_GT(effect->particleCount(), 0);
        const glm::vec3 at = effect->transform()->position();
        EXPECT_NEAR(at.x, beside.back().x, 0.02f);
        EXPECT_NEAR(at.z, 0.3f, 1e-5f);
        // Blowing toward the head, which is to the left of the finger.
        EXPECT_LT((effect->transform()->rotation() * glm::vec3(0, 0, 1)).x, -0.5f);
    }
    EXPECT_TRUE(holder->toolSounds->blowDry->isPlaying());
    int moved = 0;
    for (int k = 0; k < holder->hairCount; ++k) {
        const Hair* hair = holder->hairs[k];
        if (!hair->isShaved) {
            EXPECT_LT(hair->wetFactor, 0.4f) << hair->gameObject()->name();
        }
        moved += hair->p != before[k];
    }
    EXPECT_GT(moved, holder->hairCount / 2);

    input->InjectFingerUp(0, Screen(beside.back()));
    Step();
    EXPECT_FALSE(air->isEmitting());
    EXPECT_FALSE(wind->isEmitting());
    EXPECT_FALSE(holder->toolSounds->blowDry->isPlaying());
}
