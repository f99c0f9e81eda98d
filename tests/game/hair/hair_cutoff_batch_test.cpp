#include "game/hair/hair_cutoff_batch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "game/hair/custom_line_renderer.h"
#include "game/hair/hair.h"
#include "game/hair/hair_cutoff.h"
#include "game/hair/strand_fixture.h"

namespace salon {
namespace {

constexpr float kDt = 0.1f;

class HairCutoffBatchTest : public testing::StrandTest {
  protected:
    void SetUp() override {
        StrandTest::SetUp();
        engine::Tween::Install(*eng);
    }
    // Strand k stands at x = k, turned a little; each is cut at `point`.
    std::vector<HairCutoff*> CutStrands(int count, int point) {
        std::vector<HairCutoff*> pieces;
        for (int k = 0; k < count; ++k) {
            Hair* hair = MakeStrand(1.0f);
            hair->transform()->SetPosition({static_cast<float>(k), 1.0f, 0.0f});
            hair->transform()->SetLocalEulerAngles({0.0f, 0.0f, 20.0f * k});
            hair->PlayHairCutoffFromIndex(point);
        }
        for (engine::GameObject* go : eng->scenes().activeScene().rootObjects())
            if (auto* piece = go->GetComponent<HairCutoff>()) pieces.push_back(piece);
        return pieces;
    }
    static int EnabledRenderers() {
        int count = 0;
        for (engine::GameObject* go : engine::SceneManager::Current().activeScene().rootObjects())
            for (auto* renderer : go->GetComponentsInChildren<engine::MeshRenderer>())
                count += renderer->enabled();
        return count;
    }
};

TEST_F(HairCutoffBatchTest, PiecesFallingFromManyStrandsAreOneDrawOfWhereTheyAreNow) {
    const std::vector<HairCutoff*> pieces = CutStrands(7, 5);
    ASSERT_EQ(pieces.size(), 7u);
    for (int frame = 0; frame < 4; ++frame) eng->Step(kDt);  // falling and turning

    HairCutoffBatch* batch = HairCutoffBatch::InScene();
    EXPECT_EQ(batch->pieceCount(), 7);
    EXPECT_EQ(EnabledRenderers(), 1);
    EXPECT_TRUE(batch->meshRenderer()->enabled());
    EXPECT_EQ(batch->meshRenderer()->sharedMaterial(), CustomLineRenderer::mat);

    const engine::Mesh& drawn = *batch->mesh();
    int first = 0;
    for (const HairCutoff* piece : pieces) {
        const engine::Mesh& own = *piece->mesh();
        for (int i = 0; i < own.vertexCount(); ++i) {
            const glm::vec3 expected = piece->transform()->TransformPoint(own.vertices()[i]);
            for (int axis = 0; axis < 3; ++axis)
                EXPECT_NEAR(drawn.vertices()[first + i][axis], expected[axis], 1e-5f);
            EXPECT_EQ(drawn.colors32()[first + i], own.colors32()[i]);
            EXPECT_EQ(drawn.uv()[first + i], own.uv()[i]);
        }
        first += own.vertexCount();
    }
    EXPECT_EQ(drawn.vertexCount(), first);
    EXPECT_EQ(drawn.triangles().size(), 7u * 3 * (2 * (18 - 5) - 2));
    EXPECT_EQ(*std::max_element(drawn.triangles().begin(), drawn.triangles().end()), first - 1);
}

TEST_F(HairCutoffBatchTest, APieceThatHasLandedIsGoneFromTheBatch) {
    CutStrands(1, 9);  // lands after 1.4 s
    for (int frame = 0; frame < 7; ++frame) eng->Step(kDt);
    const std::vector<HairCutoff*> both = CutStrands(1, 12);  // half-way down the first fall
    eng->Step(kDt);
    HairCutoffBatch* batch = HairCutoffBatch::InScene();
    EXPECT_EQ(batch->pieceCount(), 2);
    EXPECT_EQ(batch->mesh()->vertexCount(), 18 + 12);

    for (int frame = 8; frame < 14; ++frame) eng->Step(kDt);  // the first lands
    EXPECT_EQ(batch->pieceCount(), 1);
    EXPECT_EQ(batch->mesh()->vertexCount(), 12);
    EXPECT_TRUE(batch->meshRenderer()->enabled());

    for (int frame = 14; frame < 22; ++frame) eng->Step(kDt);  // and the second
    EXPECT_EQ(batch->pieceCount(), 0);
    EXPECT_EQ(batch->mesh()->vertexCount(), 0);
    EXPECT_EQ(EnabledRenderers(), 0);
}

}  // namespace
}  // namespace salon
