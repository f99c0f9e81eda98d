// The growth bottle held over the shaved top of the real customer's head brings the stubs
// back as visible strands and grows them toward their installed length while its loop plays;
// after the touch the loop stops and the strands settle.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/render/mesh.h"
#include "game/tools/tool_grow.h"
#include "game/tools/tool_shave.h"
#include "game/tools/tool_sounds.h"
#include "tool_stroke_session.h"

using namespace salon;
using salon::e2e::ToolStrokeSession;

TEST_F(ToolStrokeSession, TheBottleBringsShavedStrandsBackAndGrowsThemWithItsLoop) {
    PickTool(SDLK_s, kShave);
    PassOverRoots(top, 2);
    Lift(top.back());
    for (const Hair* hair : top) ASSERT_TRUE(hair->isShaved) << hair->gameObject()->name();

    PickTool(SDLK_g, kGrow);
    bool loopHeard = false;
    PassOverRoots(top, 8, [&] { loopHeard |= holder->toolSounds->grow->isPlaying(); });
    EXPECT_TRUE(loopHeard);
    for (const Hair* hair : top) {
        EXPECT_FALSE(hair->isShaved) << hair->gameObject()->name();
        EXPECT_FALSE(hair->customLineRenderer->isInvisible) << hair->gameObject()->name();
        // Past a stub's length, and never further past the installed one than one frame's growth.
        EXPECT_GT(hair->length, ToolShave::kStubLength + 0.05f) << hair->gameObject()->name();
        EXPECT_LT(hair->length, hair->maxLength + ToolGrow::kGrowthPerSecond * kDt)
            << hair->gameObject()->name();
    }
    EXPECT_EQ(holder->hairUpdates, 10);

    Lift(top.back());
    EXPECT_FALSE(holder->toolSounds->grow->isPlaying());
    Step(12);
    EXPECT_EQ(holder->hairUpdates, 0);
    EXPECT_EQ(holder->mergedMesh->vertices(), *holder->vertices);
    EXPECT_EQ(holder->mergedMesh->uv(), *holder->uv);
}
