// A camera that joins small draws shows the pixels of one that draws them one by one, with
// fewer draw calls: runs of draws that look alike become one, and a still run is not sent to
// the GPU again.
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/particle_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "gl_test_fixture.h"

using namespace engine;
using namespace engine::testing_gl;

namespace {

class DrawBatchesTest : public GlRenderTest {
  protected:
    void SetUp() override {
        GlRenderTest::SetUp();
        // Returning from the base SetUp doesn't end this one, so a skipped test has to be left
        // here by hand.
        if (IsSkipped()) return;
        camera = AddCamera({0.1f, 0.2f, 0.3f, 1.0f});
        camera->joinSmallDraws = true;
    }
    /// Draws the frame with and without joining; the pixels must be the same.
    std::uint64_t JoinedDraws() {
        // Both frames show the same scene and are compared pixel by pixel without tolerance. The
        // joined frame comes last, so the returned count is its own and joining stays on for the
        // caller.
        camera->joinSmallDraws = false;
        Frame();
        const std::vector<Color32> alone = AllPixels();
        camera->joinSmallDraws = true;
        Frame();
        EXPECT_EQ(AllPixels(), alone);
        return draws();
    }
    std::uint64_t draws() const { return module->lastFrameStats().drawCalls; }

    Camera* camera = nullptr;
};

// Declared early because Run names the fixture and the fixture takes Run as its parameter.
class DrawBatchesRunTest;

// Three quads in a row, each overlapping the next so the order shows, plus what the case adds.
struct Run {
    const char* name;
    // Builds the scene in the given fixture. The list is the case's own scratch space for changing
    // single quads after they are made.
    std::function<void(DrawBatchesRunTest&, std::vector<MeshRenderer*>&)> make;
    // Draw calls expected in the frame that joins.
    std::uint64_t draws;
};

// AddQuad is made public here because the cases are built by functions outside the class.
class DrawBatchesRunTest : public DrawBatchesTest, public ::testing::WithParamInterface<Run> {
  public:
    using GlRenderTest::AddQuad;
};

TEST_P(DrawBatchesRunTest, JoinsWhatLooksAlikeAndDrawsTheSamePixels) {
    std::vector<MeshRenderer*> quads;
    GetParam().make(*this, quads);
    EXPECT_EQ(JoinedDraws(), GetParam().draws);
}

// Makes a new material on each call, so two equal colours still give two separate objects.
std::shared_ptr<Material> Glass(Color color) {
    return Flat("Unlit/Transparent", color);
}

// The quads are 0.7 wide but only 0.4 apart, so neighbours overlap, and drawing them in another
// order would change see-through pixels. The material is asked for once per quad, by its index.
void ThreeInARow(DrawBatchesRunTest& t, std::vector<MeshRenderer*>& quads,
                 const std::function<std::shared_ptr<Material>(int)>& material) {
    for (int i = 0; i < 3; ++i)
        quads.push_back(t.AddQuad({-0.5f + 0.4f * i, 0.1f * i, 0.5f}, 0.7f, material(i)));
}

INSTANTIATE_TEST_SUITE_P(
    DrawBatches, DrawBatchesRunTest,
    ::testing::Values(
        Run{"OneMaterial",
            [](DrawBatchesRunTest& t, std::vector<MeshRenderer*>& q) {
                auto shared = Glass({1, 0, 0, 0.5f});
                ThreeInARow(t, q, [&](int) { return shared; });
            },
            1},
        Run{"EqualMaterials",
            [](DrawBatchesRunTest& t, std::vector<MeshRenderer*>& q) {
                // Three separate materials with equal values: the look decides what is joined, not
                // whether the object is the same.
                ThreeInARow(t, q, [](int) { return Glass({1, 0, 0, 0.5f}); });
            },
            1},
        Run{"ColoursDiffer",
            [](DrawBatchesRunTest& t, std::vector<MeshRenderer*>& q) {
                // Green is 0, 0.4 and 0.8, so no neighbours look alike and each quad stays a draw
                // of its own.
                ThreeInARow(t, q, [](int i) { return Glass({1, 0.4f * i, 0, 0.5f}); });
            },
            3},
        Run{"TurnedAndScaled",
            [](DrawBatchesRunTest& t, std::vector<MeshRenderer*>& q) {
                auto shared = Flat("Unlit/Opaque", {0, 1, 0, 1});
                ThreeInARow(t, q, [&](int) { return shared; });
                // A different position, turn or scale doesn't split a run, as long as the joined
                // pixels stay the same.
                q[1]->transform()->SetLocalRotation(glm::angleAxis(0.6f, glm::vec3(0, 0, 1)));
                q[2]->transform()->SetLocalScale({1.5f, 0.5f, 1});
            },
            1},
        Run{"ALargeMeshBetween",
            [](DrawBatchesRunTest& t, std::vector<MeshRenderer*>& q) {
                auto shared = Flat("Unlit/Opaque", {0, 1, 0, 1});
                ThreeInARow(t, q, [&](int) { return shared; });
                auto large = q[1]->GetComponent<MeshFilter>()->mesh();
                std::vector<glm::vec3> v = large->vertices();
                // One vertex over the limit for joining. The added ones repeat the last vertex and
                // no index uses them, so the picture doesn't change.
                v.resize(DrawBatches::kMostVertices + 1, v.back());
                large->SetVertices(v);
            },
            3},
        Run{"ASkinnedMeshAfter",
            [](DrawBatchesRunTest& t, std::vector<MeshRenderer*>& q) {
                auto shared = Flat("Unlit/Opaque", {0, 1, 0, 1});
                ThreeInARow(t, q, [&](int) { return shared; });
                // It has the same material as the quads, yet it is not joined with them: one draw
                // for the three quads and one for this mesh. Its four vertices all follow bone 0
                // with full weight.
                auto* skinned = GameObject::Create("Skinned")->AddComponent<SkinnedMeshRenderer>();
                skinned->sharedMesh = Square(0.5f);
                skinned->sharedMesh->SetBoneWeights(std::vector<BoneWeight>(4, {0, 1.0f}));
                Transform* bone = GameObject::Create("Bone")->transform();
                bone->SetLocalPosition({0.6f, -0.5f, 0.5f});
                skinned->bones.emplace_back(bone);
                skinned->SetSharedMaterial(shared);
            },
            2}),
    [](const ::testing::TestParamInfo<Run>& info) { return info.param.name; });

TEST_F(DrawBatchesTest, AStillRunIsNotSentAgainAndAMovedMemberShows) {
    auto shared = Flat("Unlit/Opaque", {1, 1, 0, 1});
    MeshRenderer* a = AddQuad({-0.4f, 0, 0}, 0.5f, shared);
    AddQuad({0.4f, 0, 0}, 0.5f, shared);
    Frame();
    // The first frame builds and uploads the joined mesh, so only the second can show that a still
    // run uploads nothing.
    Frame();
    EXPECT_EQ(draws(), 1u);
    EXPECT_EQ(module->lastFrameStats().bufferUploads, 0u) << "the joined mesh is kept";
    a->transform()->SetLocalPosition({-0.4f, 0.5f, 0});
    EXPECT_EQ(JoinedDraws(), 1u);
    // The pixel at the new place must be the quad's yellow; a joined mesh kept from before the
    // move would leave the background there.
    EXPECT_TRUE(Near(ScreenAt(-0.4f, 0.5f), {255, 255, 0, 255}));
}

TEST_F(DrawBatchesTest, ParticleEffectsOfOneLookAreOneDraw) {
    for (int i = 0; i < 4; ++i) {
        auto* effect = GameObject::Create("Effect")->AddComponent<ParticleSystem>();
        effect->transform()->SetLocalPosition({-0.6f + 0.4f * i, 0, 0});
        // Without speed a particle stays where it was emitted, and equal ends of the size range
        // fix its size, so the two frames that JoinedDraws compares can match.
        effect->settings.startSpeed = {0, 0};
        effect->settings.startSize = {0.3f, 0.3f};
        // Green alternates between 0 and 0.5. Unlike quads whose materials differ in colour, these
        // effects must still be one draw.
        effect->settings.startColor = {1, 0.5f * (i % 2), 0, 1};
        effect->Emit(1);
    }
    EXPECT_EQ(JoinedDraws(), 1u) << "the colours are the particles' own";
}

}  // namespace
