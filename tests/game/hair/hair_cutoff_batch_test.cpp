/*
 * Checks that the pieces cut from many strands are drawn as a single mesh by one renderer. Cutting
 * a strand leaves a HairCutoff object at the root of the scene; as the engine steps, tweens move
 * the pieces and the batch gathers their vertices, colours and texture coordinates into its own
 * mesh. The tests compare that mesh, block by block, with the pieces' own meshes, so the order of
 * the blocks matters as much as their contents. They also cover landing, depth, turning and
 * mirroring.
 */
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
    // The pieces fall and turn by tweens, so the tween module has to be on the engine before the
    // first strand is cut.
    void SetUp() override {
        StrandTest::SetUp();
        engine::Tween::Install(*eng);
    }
    // Strand k stands at x = k, turned a little; each is cut at `point`.
    std::vector<HairCutoff*> CutStrands(int count, int point) {
        // The pieces are found by walking the scene's root objects, so the result also holds
        // pieces from earlier calls that are still falling. Cutting them all first and collecting
        // afterwards gives them in root order, which the tests expect the batch to follow for
        // pieces on the same side of the head.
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
    // Counts over whole object trees, strands included. A result of 1 therefore shows that neither
    // the strands nor the pieces draw through a mesh renderer of their own beside the batch's.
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
            // The batch's vertices are already in their final place, so each one must equal the
            // piece's own vertex put through that piece's DrawMatrix at this moment.
            const glm::vec3 expected = piece->DrawMatrix() * glm::vec4(own.vertices()[i], 1.0f);
            for (int axis = 0; axis < 3; ++axis)
                EXPECT_NEAR(drawn.vertices()[first + i][axis], expected[axis], 1e-5f);
            EXPECT_EQ(drawn.colors32()[first + i], own.colors32()[i]);
            EXPECT_EQ(drawn.uv()[first + i], own.uv()[i]);
        }
        first += own.vertexCount();
    }
    EXPECT_EQ(drawn.vertexCount(), first);
    // A cut at point 5 keeps 13 points, so 26 vertices and 24 triangles. Seven such pieces give 7
    // * 3 * 24 = 504 indices.
    EXPECT_EQ(drawn.triangles().size(), 7u * 3 * (2 * (18 - 5) - 2));
    // Each piece's indices must be shifted by the vertices before it. With 7 * 26 = 182 vertices
    // the largest index is 181; without the shift it would stay at 25.
    EXPECT_EQ(*std::max_element(drawn.triangles().begin(), drawn.triangles().end()), first - 1);
}

TEST_F(HairCutoffBatchTest, APieceThatHasLandedIsGoneFromTheBatch) {
    CutStrands(1, 9);  // lands after 1.4 s
    for (int frame = 0; frame < 7; ++frame) eng->Step(kDt);
    const std::vector<HairCutoff*> both = CutStrands(1, 12);  // half-way down the first fall
    eng->Step(kDt);
    HairCutoffBatch* batch = HairCutoffBatch::InScene();
    EXPECT_EQ(batch->pieceCount(), 2);
    // The cut at point 9 keeps nine points and the one at point 12 keeps six, with two vertices
    // for each point.
    EXPECT_EQ(batch->mesh()->vertexCount(), 18 + 12);

    // These six frames bring the first piece to 14 frames, or 1.4 s, while the second has fallen
    // for only 0.7 s. The batch must drop the landed piece within that same step.
    for (int frame = 8; frame < 14; ++frame) eng->Step(kDt);  // the first lands
    EXPECT_EQ(batch->pieceCount(), 1);
    EXPECT_EQ(batch->mesh()->vertexCount(), 12);
    EXPECT_TRUE(batch->meshRenderer()->enabled());

    for (int frame = 14; frame < 22; ++frame) eng->Step(kDt);  // and the second
    EXPECT_EQ(batch->pieceCount(), 0);
    EXPECT_EQ(batch->mesh()->vertexCount(), 0);
    // With no pieces left the batch has to switch its renderer off as well as empty its mesh.
    EXPECT_EQ(EnabledRenderers(), 0);
}

// Pieces below and beside the head come in front of the body and chair; a piece of the hair
// behind the head that the head hid stays behind it, drawn first so the others cover it.
// Each keeps its strand's colours wherever it lands in the mesh.
TEST_F(HairCutoffBatchTest, PiecesAreDrawnInFrontUnlessTheHeadHidThemFromBehind) {
    struct Case {
        const char* what;
        bool backHair;
        glm::vec3 root;
        engine::Color32 base;
        bool inFront;
    } cases[] = {
        {"front hair", false, {3.0f, 1.0f, 0.1f}, {250, 0, 0, 255}, true},
        {"back hair beside the head", true, {-3.0f, 1.0f, -0.5f}, {0, 250, 0, 255}, true},
        {"back hair behind the head", true, {0.0f, 2.0f, -0.5f}, {0, 0, 250, 255}, false},
    };
    HairCutoffBatch* batch = HairCutoffBatch::InScene();
    // The head is an ellipse around (0, 2), 0.6 wide and 0.7 high to each side. The roots at x = 3
    // and x = -3 are well outside it, and the third root is at its centre.
    batch->frontDepth = 0.4f;
    batch->headCentre = {0.0f, 2.0f};
    batch->headRadii = {0.6f, 0.7f};
    std::vector<HairCutoff*> pieces;
    for (const Case& c : cases) {
        Hair* hair = MakeStrand(1.0f, false, false, c.base);
        hair->isBackHair = c.backHair;
        hair->transform()->SetPosition(c.root);
        hair->PlayHairCutoffFromIndex(5);
        pieces.push_back(engine::GameObject::Find("HairCutoff")->GetComponent<HairCutoff>());
        // Find looks the piece up by name, so each one is renamed once it is stored; otherwise the
        // next lookup could return this piece again.
        pieces.back()->gameObject()->SetName(c.what);
    }
    eng->Step(kDt);
    EXPECT_EQ(EnabledRenderers(), 1);

    const engine::Mesh& drawn = *batch->mesh();
    const int block = pieces[0]->mesh()->vertexCount();
    ASSERT_EQ(drawn.vertexCount(), 3 * block);
    // The hidden piece first, then the others in the order they were cut.
    const int drawnAs[] = {1, 2, 0};
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        SCOPED_TRACE(cases[k].what);
        const int first = drawnAs[k] * block;
        float nearest = 1e9f;
        for (int i = 0; i < block; ++i) {
            // The smallest z of the block decides: if that vertex is at frontDepth or beyond, the
            // whole piece is in front. The hidden piece must instead keep the depth of its
            // strand's root, -0.5.
            nearest = std::min(nearest, drawn.vertices()[first + i].z);
            EXPECT_EQ(drawn.colors32()[first + i], pieces[k]->mesh()->colors32()[i]);
        }
        if (cases[k].inFront)
            EXPECT_GE(nearest, batch->frontDepth - 1e-4f);
        else
            EXPECT_NEAR(nearest, cases[k].root.z, 0.05f);
    }
}

// A lock cut near the tip turns about its own middle: it drops from where it was cut, it does
// not swing round the strand's root over the head.
TEST_F(HairCutoffBatchTest, APieceTurnsAboutItsMiddleAndFallsFromWhereItWasCut) {
    const std::vector<HairCutoff*> pieces = CutStrands(5, 13);
    std::vector<glm::vec3> cutAt;
    for (const HairCutoff* piece : pieces) cutAt.push_back(piece->middle());
    for (int frame = 0; frame < 6; ++frame) eng->Step(kDt);  // 0.6 s: turned most of the way

    const engine::Mesh& drawn = *HairCutoffBatch::InScene()->mesh();
    int first = 0;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        const int count = pieces[k]->mesh()->vertexCount();
        glm::vec3 low(1e9f), high(-1e9f);
        for (int i = 0; i < count; ++i) {
            low = glm::min(low, drawn.vertices()[first + i]);
            high = glm::max(high, drawn.vertices()[first + i]);
        }
        // The middle is that of the bounding box of the drawn vertices, which shifts a little as
        // the lock turns. The sideways limit therefore adds 0.02 to the 0.05 a piece may drift.
        const glm::vec3 middle = 0.5f * (low + high);
        EXPECT_LE(std::abs(middle.x - cutAt[k].x), 0.05f + 0.02f) << k;
        EXPECT_LT(middle.y, cutAt[k].y) << k;
        first += count;
    }
}

TEST_F(HairCutoffBatchTest, EveryOtherPieceIsDrawnMirroredAboutItsMiddle) {
    const std::vector<HairCutoff*> pieces = CutStrands(2, 9);
    HairCutoffBatch* batch = HairCutoffBatch::InScene();
    // Rebuilding by hand fills the mesh without stepping the engine, so no tween has moved the
    // pieces yet.
    batch->Rebuild();  // before any turn: the two strands differ only by their place and turn
    ASSERT_NE(pieces[0]->mirrored(), pieces[1]->mirrored());
    const HairCutoff& mirrored = *pieces[pieces[0]->mirrored() ? 0 : 1];
    // The mirrored piece's block starts at 0 if it is the first piece, otherwise after the 18
    // vertices of the other one.
    const int first = pieces[0]->mirrored() ? 0 : pieces[0]->mesh()->vertexCount();
    // The second strand is turned by 20 degrees, so the drawn vertices are taken back into the
    // piece's own space, where mirroring changes x alone. With the middle at x = 0.2, a vertex at
    // 0.3 must be drawn at 0.1.
    const glm::mat4 toPiece = glm::inverse(mirrored.transform()->localToWorldMatrix());
    const glm::vec3 middle = toPiece * glm::vec4(mirrored.middle(), 1.0f);
    for (int i = 0; i < mirrored.mesh()->vertexCount(); ++i) {
        const glm::vec3 own = mirrored.mesh()->vertices()[i];
        const glm::vec3 drawnHere = toPiece * glm::vec4(batch->mesh()->vertices()[first + i], 1.0f);
        EXPECT_NEAR(drawnHere.x, 2.0f * middle.x - own.x, 1e-4f);
        EXPECT_NEAR(drawnHere.y, own.y, 1e-4f);
    }
}

}  // namespace
}  // namespace salon
