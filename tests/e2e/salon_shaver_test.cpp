// The clipper passed over the roots along the top of the real customer's head shaves those
// strands to stubble while its motor and cutting sounds run; the shaved hair falls away, the
// sounds stop with the touch and the state dump shows the stubs.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/state_dump.h"
#include "engine/render/mesh.h"
#include "game/hair/hair_cutoff.h"
#include "game/tools/tool_shave.h"
#include "game/tools/tool_sounds.h"
#include "tool_stroke_session.h"

using namespace salon;
using salon::e2e::ToolStrokeSession;

namespace {

int FallingPieces() {
    int pieces = 0;
    for (engine::GameObject* root : engine::SceneManager::Current().activeScene().rootObjects())
        pieces += root->GetComponent<HairCutoff>() != nullptr && !root->destroyRequested();
    return pieces;
}

/// The dumped "isShaved" of every strand named `name` (one per customer strand).
bool DumpedShaved(const nlohmann::json& node, const std::string& name) {
    if (node.is_object() && node.value("name", "") == name)
        for (const auto& c : node["components"])
            if (c.value("type", "") == "Hair") return c["fields"].value("isShaved", false);
    for (const char* key : {"scenes", "objects", "children"})
        if (node.is_object() && node.contains(key))
            for (const auto& child : node[key])
                if (DumpedShaved(child, name)) return true;
    return false;
}

}  // namespace

TEST_F(ToolStrokeSession, TheClipperShavesTheTopOfTheHeadToStubbleWithItsSounds) {
    PickTool(SDLK_s, kShave);
    const ToolSounds& sounds = *holder->toolSounds;

    bool cuttingHeard = false, motorHeard = false;
    int mostPieces = 0;
    PassOverRoots(top, 3, [&] {
        cuttingHeard |= sounds.shaveMachineHitsHair->isPlaying();
        motorHeard |= sounds.razor->isPlaying();
        mostPieces = std::max(mostPieces, FallingPieces());
    });
    EXPECT_TRUE(cuttingHeard);
    EXPECT_TRUE(motorHeard);
    EXPECT_GE(mostPieces, static_cast<int>(top.size()));
    for (const Hair* hair : top) {
        EXPECT_TRUE(hair->isShaved) << hair->gameObject()->name();
        EXPECT_FLOAT_EQ(hair->length, ToolShave::kStubLength) << hair->gameObject()->name();
    }

    Lift(top.back());
    EXPECT_FALSE(sounds.shaveMachineHitsHair->isPlaying());
    EXPECT_FALSE(sounds.razor->isPlaying());
    // The stubs are drawn: the mesh holds what the strands wrote, stubble frames included.
    EXPECT_EQ(holder->mergedMesh->uv(), *holder->uv);
    EXPECT_EQ(holder->mergedMesh->vertices(), *holder->vertices);
    const nlohmann::json dump = engine::DumpEngineState();
    for (const Hair* hair : top) EXPECT_TRUE(DumpedShaved(dump, hair->gameObject()->name()));

    Step(100);  // the shaved hair has fallen away
    EXPECT_EQ(FallingPieces(), 0);
}
