// A scissors drag across the real customer's fringe shortens exactly the strands it crosses;
// their ends fall away as pieces that land 2.8 below and are gone after 1.4 s, and the state
// dump shows the shorter strands and the pieces in flight.
#include <gtest/gtest.h>

#include "dump_search.h"
#include "engine/core/state_dump.h"
#include "engine/render/mesh.h"
#include "salon_session.h"

using namespace salon;
using salon::e2e::CountDumped;
using salon::e2e::SalonSession;

namespace {

std::vector<engine::GameObject*> FallingPieces() {
    std::vector<engine::GameObject*> pieces;
    for (engine::GameObject* root : engine::SceneManager::Current().activeScene().rootObjects())
        if (root->name() == "HairCutoff" && !root->destroyRequested()) pieces.push_back(root);
    return pieces;
}

}  // namespace

TEST_F(SalonSession, AScissorsDragAcrossTheFringeShortensTheCrossedStrandsAndDropsPieces) {
    SharedGameState::Instance().setActiveTool(kCut);
    std::vector<float> lengths;
    std::vector<glm::vec2> spans;  // world x range of each strand's control points
    for (const Hair* hair : holder->hairs) {
        lengths.push_back(hair->length);
        glm::vec2 span{1e9f, -1e9f};
        for (const glm::vec2& p : hair->p) {
            const float x = hair->transform()->TransformPoint({p, 0.0f}).x;
            span = {std::min(span.x, x), std::max(span.y, x)};
        }
        spans.push_back(span);
    }

    // Down above the forehead, then straight down through the swept fringe.
    const glm::vec3 from{0.3f, 2.6f, 0}, to{0.3f, 2.0f, 0};
    input->InjectFingerDown(0, Screen(from));
    Step();
    std::size_t mostPieces = 0;
    for (int i = 1; i <= 12; ++i) {
        input->InjectFingerMove(0, Screen(from + (to - from) * (i / 12.0f)));
        Step();
        mostPieces = std::max(mostPieces, FallingPieces().size());
    }
    const nlohmann::json dumpDuringFall = engine::DumpEngineState();
    input->InjectFingerUp(0, Screen(to));
    Step();

    int cut = 0;
    for (int k = 0; k < holder->hairCount; ++k) {
        const Hair* hair = holder->hairs[k];
        EXPECT_LE(hair->length, lengths[k]) << hair->gameObject()->name();
        if (hair->length >= lengths[k]) continue;
        ++cut;
        // Only strands that reach across the line of the drag are cut.
        EXPECT_LT(spans[k].x, from.x + 0.05f) << hair->gameObject()->name();
        EXPECT_GT(spans[k].y, from.x - 0.05f) << hair->gameObject()->name();
    }
    EXPECT_GT(cut, 3);
    EXPECT_GT(mostPieces, 0u);
    EXPECT_EQ(CountDumped(dumpDuringFall, "HairCutoff"), static_cast<int>(FallingPieces().size()));
    EXPECT_EQ(holder->mergedMesh->vertices(), *holder->vertices);

    // The pieces fall 2.8 below where they started and are removed at the end of the fall.
    std::vector<std::pair<engine::Ref<engine::GameObject>, float>> starts;
    for (engine::GameObject* piece : FallingPieces())
        starts.emplace_back(piece, piece->transform()->position().y);
    Step(60);  // 1 s
    for (const auto& [piece, startY] : starts) {
        ASSERT_TRUE(piece);
        EXPECT_LT(piece->transform()->position().y, startY - 1.0f);
    }
    Step(40);
    EXPECT_TRUE(FallingPieces().empty());

    // A strand cut once is not lengthened by the settling frames that follow.
    const nlohmann::json dumpAfter = engine::DumpEngineState();
    EXPECT_EQ(CountDumped(dumpAfter, "HairCutoff"), 0);
    for (int k = 0; k < holder->hairCount; ++k) EXPECT_LE(holder->hairs[k]->length, lengths[k]);
}
