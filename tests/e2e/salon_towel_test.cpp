// A towel rubbed across the real customer's fringe after a wash dries and rinses the strands
// it catches and leaves the others wet and foamed.
#include <gtest/gtest.h>

#include "foam_session.h"

using namespace salon;
using salon::e2e::FoamSession;

TEST_F(FoamSession, ATowelRubDriesAndRinsesTheStrandsItCatches) {
    LatherTheHead();
    for (Hair* hair : holder->hairs) {
        hair->wetFactor = 0.4f;  // as the shower leaves it
        hair->UpdateColors();
    }
    const int foamedBefore = FoamedStrands();
    ASSERT_GT(foamedBefore, 0);

    PickTool(SDLK_t, kTowel);
    std::vector<glm::vec3> rub;
    for (int i = 0; i <= 30; ++i)
        rub.push_back({0.05f + 0.01f * i, 2.45f + (i % 2 == 0 ? 0.0f : 0.04f), 0.0f});
    Drag(rub, true);
    EXPECT_EQ(holder->hairUpdates, 10);
    input->InjectFingerUp(0, Screen(rub.back()));
    Step();

    int dried = 0;
    for (const Hair* hair : holder->hairs) {
        if (hair->wetFactor == 0.4f) {
            EXPECT_NE(hair->shampooFactor, -0.1f) << hair->gameObject()->name();
            continue;
        }
        ++dried;
        EXPECT_LT(hair->wetFactor, 0.4f);
        EXPECT_TRUE(hair->shampooParticles.empty());
        EXPECT_EQ(hair->shampooFactor, -0.1f);
    }
    EXPECT_GT(dried, 0);
    EXPECT_LT(dried, holder->hairCount);  // a rub dries a lock, not the whole head
    EXPECT_LT(FoamedStrands(), foamedBefore);
    EXPECT_GT(FoamedStrands(), 0);
}
