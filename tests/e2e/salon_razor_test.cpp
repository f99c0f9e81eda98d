// The razor over the top of the real customer's head trims each strand it touches once per
// touch, however long it rests there, with its scrape sound; a strand trimmed short is taken
// out of sight on a later touch.
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/render/mesh.h"
#include "game/audio/sound_manager.h"
#include "game/tools/tool_razor.h"
#include "tool_stroke_session.h"

using namespace salon;
using salon::e2e::ToolStrokeSession;

namespace {

bool RazorHeard() {
    for (const auto& source : SoundManager::SharedInstance().reusableAudioSources())
        if (source->isPlaying() && source->clip() &&
            source->clip()->name().rfind("razor_action_", 0) == 0)
            return true;
    return false;
}

}  // namespace

TEST_F(ToolStrokeSession, TheRazorTrimsEachStrandOncePerTouchAndTakesShortOnesAway) {
    PickTool(SDLK_r, kRazor);
    std::vector<float> lengths;
    for (const Hair* hair : top) lengths.push_back(hair->length);

    bool heard = false;
    for (int touch = 1; touch <= 2; ++touch) {
        PassOverRoots(top, 4, [&] { heard |= RazorHeard(); });
        Lift(top.back());
        for (std::size_t k = 0; k < top.size(); ++k)
            EXPECT_NEAR(top[k]->length, lengths[k] - touch * ToolRazor::kTrim, 1e-5f)
                << top[k]->gameObject()->name() << " touch " << touch;
    }
    EXPECT_TRUE(heard);

    // Trimmed down to the shortest, then out of sight.
    Hair* strand = top.front();
    for (int touch = 0; touch < 20 && !strand->customLineRenderer->isInvisible; ++touch) {
        PassOverRoots({strand}, 2);
        Lift(strand);
        ASSERT_GE(strand->length, ToolRazor::kShortestTrim);
    }
    ASSERT_TRUE(strand->customLineRenderer->isInvisible);
    EXPECT_TRUE(strand->isShaved);
    EXPECT_EQ(holder->mergedMesh->uv(), *holder->uv);
    const int first = strand->customLineRenderer->indexOffset;
    for (int v = 0; v < 2 * kPointsPerHair; ++v)
        ASSERT_EQ(holder->mergedMesh->uv()[first + v], glm::vec2(0.0f)) << v;
}
