// A comb stroke across the real customer's fringe moves the strands it catches; after the
// finger lifts they fall for ten frames and then rest, and the state dump shows the new shape.
#include <gtest/gtest.h>

#include <algorithm>

#include "dump_search.h"
#include "engine/core/state_dump.h"
#include "engine/render/mesh.h"
#include "salon_session.h"

using namespace salon;
using salon::e2e::SalonSession;

using salon::e2e::DumpedFields;

TEST_F(SalonSession, ACombStrokeMovesTheFringeWhichSettlesAfterRelease) {
    ASSERT_EQ(SharedGameState::Instance().activeTool(), kComb);
    const std::vector<std::array<glm::vec2, 4>> before = [&] {
        std::vector<std::array<glm::vec2, 4>> shapes;
        for (const Hair* hair : holder->hairs) shapes.push_back(hair->p);
        return shapes;
    }();
    const nlohmann::json dumpBefore = engine::DumpEngineState();

    // Down over the forehead, through the head onto the tool area, and a stroke to the side.
    input->InjectFingerDown(0, Screen({0.1f, 2.3f, 0}));
    Step();
    for (int i = 1; i <= 20; ++i) {
        input->InjectFingerMove(0, Screen({0.1f + 0.02f * i, 2.3f - 0.01f * i, 0}));
        Step();
        ASSERT_EQ(holder->mergedMesh->vertices(), *holder->vertices);
    }
    EXPECT_EQ(holder->hairUpdates, 10);
    int moved = 0;
    for (int k = 0; k < holder->hairCount; ++k)
        if (holder->hairs[k]->p != before[k]) ++moved;
    EXPECT_GT(moved, 0);
    EXPECT_LT(moved, holder->hairCount);  // a stroke catches a lock, not the whole head

    // Ten settling frames, one a frame from the release on; the strands come to rest in them.
    input->InjectFingerUp(0, Screen({0.5f, 2.1f, 0}));
    int fallingFrames = 0;
    for (int frame = 1; frame <= 20; ++frame) {
        const std::vector<glm::vec3> last = holder->mergedMesh->vertices();
        Step();
        EXPECT_EQ(holder->hairUpdates, std::max(10 - frame, 0)) << frame;
        if (holder->mergedMesh->vertices() == last) continue;
        ++fallingFrames;
        EXPECT_LE(frame, 10);
        EXPECT_EQ(holder->mergedMesh->vertices(), *holder->vertices);
    }
    EXPECT_GE(fallingFrames, 5);  // a combed strand falls for 5 to 10 frames

    const nlohmann::json dumpAfter = engine::DumpEngineState();
    int changed = 0, changedInDump = 0;
    for (int k = 0; k < holder->hairCount; ++k) {
        const Hair* hair = holder->hairs[k];
        if (hair->p != before[k]) ++changed;
        const std::string& name = hair->gameObject()->name();
        const nlohmann::json* was = DumpedFields(dumpBefore, name, "Hair");
        const nlohmann::json* now = DumpedFields(dumpAfter, name, "Hair");
        ASSERT_TRUE(was && now) << name;
        if ((*was)["p23"] != (*now)["p23"]) ++changedInDump;
    }
    EXPECT_EQ(changedInDump, changed);
    EXPECT_GE(changed, moved);
}
