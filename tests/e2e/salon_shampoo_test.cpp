// Shampoo rubbed over the real customer's hair leaves foam on the strands it touches, at most
// four bubbles a strand, drawn in front of the head for front hair; the lather is heard while
// the finger works, bubbles rise from the foam afterwards, and the state dump lists the foam.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/state_dump.h"
#include "foam_session.h"
#include "game/tools/tool_sounds.h"

using namespace salon;
using salon::e2e::FoamSession;

namespace {

int CountDumpedComponents(const nlohmann::json& node, const std::string& type) {
    int count = 0;
    if (node.is_object() && node.contains("components"))
        for (const auto& c : node["components"]) count += c.value("type", "") == type;
    for (const char* key : {"scenes", "objects", "children"})
        if (node.is_object() && node.contains(key))
            for (const auto& child : node[key]) count += CountDumpedComponents(child, type);
    return count;
}

}  // namespace

TEST_F(FoamSession, ShampooFoamsTheHairItTouchesAndTheFoamBubbles) {
    PickTool(SDLK_w, kShampoo);
    Drag(Zigzag(), true);
    EXPECT_TRUE(holder->toolSounds->shampoo->isPlaying());
    EXPECT_GT(FoamedStrands(), holder->hairCount / 3);
    int bubbles = 0;
    for (const Hair* hair : holder->hairs) {
        EXPECT_LE(hair->shampooParticles.size(), 4u);
        bubbles += static_cast<int>(hair->shampooParticles.size());
        if (hair->shampooParticles.empty()) continue;
        EXPECT_EQ(hair->shampooFactor, 60.0f);
        const ShampooParticle* bubble = hair->shampooParticles.front().get();
        ASSERT_TRUE(bubble && bubble->shampooParticleSystem);
        const float z = bubble->shampooParticleSystem->transform()->position().z;
        EXPECT_EQ(z > 0.0f, !hair->isBackHair) << hair->gameObject()->name();
    }
    EXPECT_EQ(LiveBubbles(), bubbles);
    EXPECT_EQ(CountDumpedComponents(engine::DumpEngineState(), "ShampooParticle"), bubbles);

    input->InjectFingerUp(0, Screen(Zigzag().back()));
    Step(15);
    EXPECT_FALSE(holder->toolSounds->shampoo->isPlaying());  // the lather fades with the touch
    EXPECT_EQ(LiveBubbles(), bubbles);                       // the foam stays

    // The holder lets the foam send up bubbles now and then.
    int risen = 0;
    for (int frame = 0; frame < 120 && risen == 0; ++frame) {
        Step();
        for (engine::GameObject* root : eng->scenes().activeScene().rootObjects())
            risen += root->name() == "ShampooBubbleParticle";
    }
    EXPECT_GT(risen, 0);
}
