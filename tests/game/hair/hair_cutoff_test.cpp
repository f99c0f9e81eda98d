/*
 * Checks a single cut piece from the cut to its removal: what it copies from the strand's ribbon,
 * how it falls and turns, and which texture coordinates it is drawn with. Cut asks the strand to
 * drop a piece and finds the new object by name, so earlier pieces must be gone before the next
 * cut. Time moves in frames of 0.1 s, and a small probe component on the piece records its turn
 * and its landing place, since the piece destroys itself at the end of the fall.
 */
#include "game/hair/hair_cutoff.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "game/hair/custom_line_renderer.h"
#include "strand_fixture.h"

using namespace salon;

namespace {

constexpr float kDt = 0.1f;

// Where the piece is after the tweens of each frame, and where it was when destroyed.
class PlacementProbe : public engine::Component {
  public:
    // The probe writes through this pointer while it is being destroyed, so the target must
    // outlive it. Until a target is set, nothing is recorded.
    void SetLanding(glm::vec3* out) { landed_ = out; }
    float turn = 0.0f;

  protected:
    void LateUpdate() override { turn = transform()->eulerAngles().z; }
    void OnDestroy() override {
        if (landed_) *landed_ = transform()->position();
    }

  private:
    glm::vec3* landed_ = nullptr;
};

class HairCutoffTest : public salon::testing::StrandTest {
  protected:
    void SetUp() override {
        StrandTest::SetUp();
        engine::Tween::Install(*eng);
    }
    // Gives null when the cut left no piece. The lookup goes by name, so with two pieces in the
    // scene it could return the wrong one.
    HairCutoff* Cut(Hair* hair, int pointIndex) {
        hair->PlayHairCutoffFromIndex(pointIndex);
        engine::GameObject* go = engine::GameObject::Find("HairCutoff");
        return go ? go->GetComponent<HairCutoff>() : nullptr;
    }
};

}  // namespace

TEST_F(HairCutoffTest, PieceCopiesTheRibbonFromTheCutPointToTheTip) {
    struct Case {
        int point, vertices, triangles;
    } cases[] = {{0, 36, 34}, {9, 18, 16}, {17, 2, 0}};
    for (const Case& c : cases) {
        Hair* hair = MakeStrand(1.0f);
        hair->transform()->SetPosition({0.5f, 1.0f, 0.0f});
        HairCutoff* piece = Cut(hair, c.point);
        ASSERT_NE(piece, nullptr);
        const engine::Mesh& mesh = *piece->mesh();
        EXPECT_EQ(piece->startIndex, 2 * c.point);
        EXPECT_EQ(mesh.vertexCount(), c.vertices) << c.point;
        EXPECT_EQ(mesh.triangles().size(), 3u * c.triangles) << c.point;
        const CustomLineRenderer& ribbon = *hair->customLineRenderer;
        for (int i = 0; i < mesh.vertexCount(); ++i) {
            EXPECT_EQ(mesh.vertices()[i], (*ribbon.vertices)[2 * c.point + i]);
            EXPECT_EQ(mesh.colors32()[i], (*ribbon.colors)[2 * c.point + i]);
            EXPECT_EQ(mesh.uv()[i], (*ribbon.uv)[2 * c.point + i]);
        }
        // The last point alone gives an empty index list, on which back() must not be called.
        // Otherwise the last index must count from the piece's own first vertex: 17 for a cut at
        // point 9, not the ribbon's 35.
        if (c.triangles > 0) {
            EXPECT_EQ(mesh.triangles().back(), c.vertices - 1);
        }
        EXPECT_EQ(piece->transform()->position(), hair->transform()->position());
        ASSERT_NE(piece->GetComponent<engine::MeshFilter>(), nullptr);
        EXPECT_EQ(piece->GetComponent<engine::MeshFilter>()->mesh(), piece->mesh());
        EXPECT_NE(piece->GetComponent<engine::MeshRenderer>(), nullptr);
        // Both objects go at once, not at the end of a frame, so that the next round's lookup by
        // name finds the new piece.
        engine::DestroyImmediate(piece->gameObject());
        engine::DestroyImmediate(hair->gameObject());
    }
}

TEST_F(HairCutoffTest, PieceFallsTwoPointEightTurningForOneSecondAndIsGoneAfterOnePointFour) {
    // The sideways drift is checked as a range and not as one value, so several pieces are
    // dropped.
    for (int trial = 0; trial < 5; ++trial) {
        Hair* hair = MakeStrand(1.0f);
        const glm::vec3 start(0.3f, 0.8f, -0.2f);
        hair->transform()->SetPosition(start);
        HairCutoff* piece = Cut(hair, 17);  // two vertices, no triangles: still falls
        ASSERT_NE(piece, nullptr);
        // The reference turns false once the object is destroyed, whereas the raw piece and probe
        // pointers would dangle. After the last step only this reference and the landing value are
        // used.
        engine::Ref<engine::GameObject> object = piece->gameObject();
        auto* probe = object->AddComponent<PlacementProbe>();
        glm::vec3 landed(0.0f);

        for (int frame = 0; frame < 10; ++frame) eng->Step(kDt);
        const float turnAtOneSecond = probe->turn;
        // Thirteen frames are 1.3 s: the turn has been over since 1.0 s, but the piece is still
        // falling and must exist.
        for (int frame = 10; frame < 13; ++frame) eng->Step(kDt);
        ASSERT_TRUE(object);
        EXPECT_FLOAT_EQ(probe->turn, turnAtOneSecond);  // no turning after 1.0 s

        probe->SetLanding(&landed);
        eng->Step(kDt);
        EXPECT_FALSE(object);
        // From a start at 0.8 and a fall of 2.8, the piece is at y = -2 when it is destroyed.
        EXPECT_FLOAT_EQ(landed.y, start.y - HairCutoff::kFallHeight);
        EXPECT_LE(std::abs(landed.x - start.x), 0.05f + 1e-5f);
        EXPECT_FLOAT_EQ(landed.z, start.z);
        engine::DestroyImmediate(hair->gameObject());
    }
}

TEST_F(HairCutoffTest, APieceWhoseStrandIsGoneRemovesItself) {
    Hair* hair = MakeStrand(1.0f);
    // The piece is put together by hand, so that its strand can be destroyed between handing over
    // the ribbon and starting the animation.
    engine::Ref<engine::GameObject> object = engine::GameObject::Create("HairCutoff");
    auto* piece = object->AddComponent<HairCutoff>();
    piece->lineRenderer = hair->customLineRenderer;
    engine::DestroyImmediate(hair->gameObject());
    piece->StartAnimating();
    eng->Step(kDt);
    EXPECT_FALSE(object);
}

// A snippet from the tip would show only the rounded end of the hair texture, which reads as a
// bird; it is drawn with the lock's end squeezed in instead. Longer pieces keep their texture.
TEST_F(HairCutoffTest, ASnippetIsDrawnWithTheEndOfTheLockSqueezedIn) {
    struct Case {
        int point;
        bool squeezed;
    } cases[] = {{16, true}, {13, true}, {5, false}, {0, false}};
    for (const Case& c : cases) {
        Hair* hair = MakeStrand(1.0f);
        HairCutoff* piece = Cut(hair, c.point);
        ASSERT_NE(piece, nullptr);
        const std::vector<glm::vec2>& own = piece->mesh()->uv();
        const std::vector<glm::vec2>& drawn = piece->drawnUV();
        ASSERT_EQ(drawn.size(), own.size()) << c.point;
        // One texture step lies between neighbouring points, so 17 steps make the full height of a
        // frame. A cut at point 13 covers 4 of these 17 steps by itself and is stretched to the
        // shortest share; a cut at point 5 covers 12 and keeps its own span.
        const float frame = hair->customLineRenderer->textureDy * (kPointsPerHair - 1);
        const float span = drawn.back().y - drawn.front().y;
        EXPECT_NEAR(
            span,
            c.squeezed ? HairCutoff::kShortestDrawnShare * frame : own.back().y - own.front().y,
            1e-5f)
            << c.point;
        // Squeezing changes v alone; the sides of the lock keep their u.
        for (std::size_t i = 0; i < own.size(); ++i) EXPECT_EQ(drawn[i].x, own[i].x);
        EXPECT_EQ(drawn.back(), own.back()) << "the tip stays the tip";
        engine::DestroyImmediate(piece->gameObject());
        engine::DestroyImmediate(hair->gameObject());
    }
}
