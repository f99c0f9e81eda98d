// The colour spray on the real customer: a rainbow can picked, a drag across the fringe
// recolours the strands it passes with the can's colours (the merged mesh shows them), the
// spray cloud follows the finger in the can's colour and its loop plays; picking the can
// again turns its colours, so the next drag paints another gradient.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/render/mesh.h"
#include "engine/render/particle_system.h"
#include "game/table/rainbow_paint_bucket.h"
#include "game/tools/tool_sounds.h"
#include "salon_session.h"

using namespace salon;
using engine::Color32;

namespace {

class SalonSprayTest : public salon::e2e::SalonSession {
  protected:
    void SetUp() override {
        SalonSession::SetUp();
        can = engine::GameObject::Create("RainbowCan")->AddComponent<RainbowPaintBucket>();
        can->hairColor = {1.0f, 0.1f, 0.5f, 0.6f};  // the can makes them opaque at start
        can->centerColor1 = {1.0f, 0.6f, 0.1f, 1.0f};
        can->centerColor2 = {0.2f, 0.9f, 0.3f, 1.0f};
        can->tipColor = {0.3f, 0.3f, 1.0f, 1.0f};
        can->canColor = {1.0f, 0.3f, 0.7f, 1.0f};
        Step();
        engine::GameObject* cloudObject = engine::GameObject::Find("SprayColorParticle");
        ASSERT_NE(cloudObject, nullptr);
        cloud = cloudObject->GetComponent<engine::ParticleSystem>();
        ASSERT_NE(cloud, nullptr);
    }
    /// Down on the forehead and once across the fringe; returns where the finger ends.
    glm::vec3 Drag() {
        const glm::vec3 start{-0.3f, 2.35f, 0.0f};
        input->InjectFingerDown(0, Screen(start));
        Step();
        glm::vec3 at = start;
        for (int i = 1; i <= 40; ++i) {
            at = start + glm::vec3(0.02f * i, 0.0f, 0.0f);
            input->InjectFingerMove(0, Screen(at));
            Step();
        }
        return at;
    }
    /// Strands whose tip shows the active tip colour with their own offset.
    int TipsInActiveColour() const {
        int painted = 0;
        const engine::Color tip = SharedGameState::Instance().activeTipColor;
        for (const Hair* hair : holder->hairs)
            painted += hair->tipColor == Hair::offsetColor(tip, hair->colorOffsetTip);
        return painted;
    }

    RainbowPaintBucket* can = nullptr;
    engine::ParticleSystem* cloud = nullptr;
};

}  // namespace

TEST_F(SalonSprayTest, ARainbowCanAndADragRecolourTheFringeAndTheNextPickPaintsTheNextTurn) {
    can->SelectColor();
    ASSERT_EQ(SharedGameState::Instance().activeTool(), kColor);
    EXPECT_EQ(TipsInActiveColour(), 0);
    const std::vector<Color32> colorsBefore = holder->mergedMesh->colors32();

    glm::vec3 at = Drag();
    EXPECT_TRUE(cloud->isEmitting());
    EXPECT_GT(cloud->particleCount(), 0);
    EXPECT_EQ(cloud->settings.startColor, can->canColor);
    EXPECT_NEAR(cloud->transform()->position().x, at.x, 0.05f);
    EXPECT_FLOAT_EQ(cloud->transform()->position().z, 0.2f);
    const engine::AudioSource* loop = holder->toolSounds->spray.get();
    ASSERT_NE(loop, nullptr);
    EXPECT_TRUE(loop->isPlaying());
    const int painted = TipsInActiveColour();
    EXPECT_GT(painted, 3);
    EXPECT_LT(painted, holder->hairCount);  // the fringe, not the whole head
    EXPECT_EQ(holder->mergedMesh->colors32(), *holder->colors);
    EXPECT_NE(holder->mergedMesh->colors32(), colorsBefore);

    input->InjectFingerUp(0, Screen(at));
    Step(20);  // the loop fades out in ten steps of at least a frame each
    EXPECT_FALSE(cloud->isEmitting());
    EXPECT_FALSE(loop->isPlaying());  // faded out

    // Picked again, the can paints its colours turned one place along the strand.
    const engine::Color firstBase = SharedGameState::Instance().activeColor;
    can->SelectColor();
    EXPECT_EQ(SharedGameState::Instance().activeTipColor, firstBase);
    EXPECT_EQ(TipsInActiveColour(), 0);
    at = Drag();
    EXPECT_GT(TipsInActiveColour(), 3);
    input->InjectFingerUp(0, Screen(at));
    Step();
}
