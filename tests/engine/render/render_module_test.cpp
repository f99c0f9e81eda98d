// The render module drawing real frames on the offscreen GL context, checked by reading
// pixels back.
#include <gtest/gtest.h>

#include "engine/core/state_dump.h"
#include "engine/render/render_texture.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/texture_2d.h"
#include "gl_test_fixture.h"

using namespace engine;
using namespace engine::testing_gl;

namespace {

constexpr Color32 kRed(255, 0, 0, 255);
constexpr Color32 kGreen(0, 255, 0, 255);
constexpr Color32 kBlue(0, 0, 255, 255);
constexpr Color32 kBlack(0, 0, 0, 255);

using RenderModuleTest = GlRenderTest;

// A larger z is nearer to the camera in these scenes, so the wall at 0 hides the glass at -1 and
// lies behind the panes at 1 and 2.
TEST_F(RenderModuleTest, OpaqueDrawsFirstThenTransparentBackToFront) {
    AddCamera();
    // Made in the wrong order on purpose: the module sorts, not the scene.
    AddQuad({0, 0, 2}, 2.0f, Flat("Unlit/Transparent", {0, 1, 0, 0.5f}), "NearGlass");
    AddQuad({0, 0, 1}, 2.0f, Flat("Unlit/Transparent", {0, 0, 1, 0.5f}), "FarGlass");
    // Covers x from 0 to 1, so of the two sample points just the right one has it behind the wall.
    // Equal colours at both points show that it added nothing.
    AddQuad({0.5f, 0, -1}, 1.0f, Flat("Unlit/Transparent", {1, 1, 1, 1}), "HiddenGlass");
    AddQuad({0, 0, 0}, 2.0f, Flat("Unlit/Opaque", {1, 0, 0, 1}), "Wall");
    Frame();
    // Blue over red, then green over that: (0.25, 0.5, 0.25).
    EXPECT_TRUE(Near(ScreenAt(-0.5f, 0), Color32(64, 128, 64, 255)));
    EXPECT_TRUE(Near(ScreenAt(0.5f, 0), Color32(64, 128, 64, 255)))
        << "glass behind the wall is hidden";
}

TEST_F(RenderModuleTest, SortingOrderGoesBeforeDistanceWithinAQueue) {
    AddCamera();
    MeshRenderer* near =
        AddQuad({0, 0, 2}, 2.0f, Flat("Unlit/Transparent", {0, 1, 0, 0.5f}), "Near");
    // Order 1 puts the farther pane after the nearer one, the reverse of what sorting by distance
    // would give.
    AddQuad({0, 0, 1}, 2.0f, Flat("Unlit/Transparent", {0, 0, 1, 0.5f}), "Far")->sortingOrder = 1;
    near->sortingOrder = 0;
    AddQuad({0, 0, 0}, 2.0f, Flat("Unlit/Opaque", {1, 0, 0, 1}), "Wall");
    Frame();
    // Green over red first, then blue on top: (0.25, 0.25, 0.5).
    EXPECT_TRUE(Near(ScreenAt(0, 0), Color32(64, 64, 128, 255)));
}

TEST_F(RenderModuleTest, CutoutTexelsBelowTheCutoffShowTheBackground) {
    AddCamera({0, 0, 1, 1});
    auto texture = std::make_shared<Texture2D>(2, 1);
    texture->SetPixel(0, 0, Color32(255, 255, 255, 255));
    texture->SetPixel(1, 0, Color32(255, 255, 255, 0));
    // Point sampling keeps the two texels apart: the left half of the quad is fully opaque and the
    // right half fully clear. Blending between them would spread the alpha over the middle and
    // move the edge of the hole.
    texture->filterMode = FilterMode::Point;
    texture->Apply();
    auto cutout = Flat("Unlit/Cutout", {1, 0, 0, 1});
    cutout->mainTexture = texture;
    AddQuad({0, 0, 1}, 2.0f, cutout, "Stencil");
    // Behind the cut-out: its holes show this, its solid part hides it through the depth.
    AddQuad({0, 0, 0}, 2.0f, Flat("Unlit/Opaque", {0, 1, 0, 1}), "Back")
        ->transform()
        ->SetLocalScale({1, 0.5f, 1});
    Frame();
    // The green quad is squeezed to y from -0.5 to 0.5. Samples at 0.8 therefore meet just the
    // cut-out and the background, while those at 0 have green behind the cut-out as well.
    EXPECT_TRUE(Near(ScreenAt(-0.5f, 0.8f), kRed));
    EXPECT_TRUE(Near(ScreenAt(0.5f, 0.8f), kBlue)) << "a transparent texel leaves the background";
    EXPECT_TRUE(Near(ScreenAt(-0.5f, 0), kRed));
    EXPECT_TRUE(Near(ScreenAt(0.5f, 0), kGreen));
}

TEST_F(RenderModuleTest, VertexColourTextureAndMaterialColourMultiply) {
    AddCamera();
    auto texture = std::make_shared<Texture2D>(1, 1);
    texture->SetPixel(0, 0, Color32(255, 128, 255, 255));
    texture->Apply();
    auto material = Flat("Unlit/Opaque", {1, 1, 0.5f, 1});
    material->mainTexture = texture;
    MeshRenderer* quad = AddQuad({0, 0, 0}, 2.0f, material);
    auto mesh = quad->GetComponent<MeshFilter>()->mesh();
    // One colour for each of the quad's four vertices. Each of the three sources halves a
    // different channel: the vertices red, the texture green, the material blue. The grey (128,
    // 128, 128) comes out only if all three are multiplied in.
    mesh->SetColors32(std::vector<Color32>(4, Color32(128, 255, 255, 255)));
    Frame();
    EXPECT_TRUE(Near(ScreenAt(0, 0), Color32(128, 128, 128, 255)));
}

TEST_F(RenderModuleTest, LayersOutsideTheCullingMaskAreNotDrawn) {
    Camera* cam = AddCamera();
    MeshRenderer* quad = AddQuad({0, 0, 0}, 2.0f, Flat("Unlit/Opaque", {1, 0, 0, 1}));
    quad->gameObject()->SetLayer(5);
    // Bit n of the mask stands for layer n, so this mask lets through every layer but 5, and the
    // later 1 << 5 lets through layer 5 alone.
    cam->cullingMask = ~(1 << 5);
    Frame();
    EXPECT_TRUE(Near(ScreenAt(0, 0), kBlack));
    cam->cullingMask = 1 << 5;
    Frame();
    EXPECT_TRUE(Near(ScreenAt(0, 0), kRed));
}

TEST_F(RenderModuleTest, CamerasDrawByDepthIntoTheirViewports) {
    Camera* back = AddCamera({0, 0, 1, 1}, "Back");
    Camera* front = AddCamera({0, 1, 0, 1}, "Front");
    front->depth = 1;
    back->depth = 0;
    front->rect = {0.5f, 0, 0.5f, 1};  // right half only
    front->clearFlags = Camera::ClearFlags::SolidColor;
    Frame();
    // The front camera draws last and clears to green, but its clear stays inside its own
    // viewport, so the left half keeps the back camera's blue.
    EXPECT_TRUE(Near(ScreenAt(-0.5f, 0), kBlue));
    EXPECT_TRUE(Near(ScreenAt(0.5f, 0), kGreen));
    EXPECT_EQ(module->camerasRendered(), 2);

    // Swapping the depths puts the full-screen camera last: it covers the other.
    front->depth = -1;
    Frame();
    EXPECT_TRUE(Near(ScreenAt(0.5f, 0), kBlue));
}

TEST_F(RenderModuleTest, ACameraClearingOnlyDepthDrawsOverTheOneBefore) {
    Camera* back = AddCamera({0, 0, 1, 1}, "Back");
    Camera* front = AddCamera({0, 1, 0, 1}, "Front");
    front->depth = 1;
    front->clearFlags = Camera::ClearFlags::Depth;
    // The two masks are complements, so each quad is drawn by exactly one camera: the badge on
    // layer 8 by the front one, the other quad by the back one.
    front->cullingMask = 1 << 8;
    back->cullingMask = ~(1 << 8);
    // Nearer to the camera in the back camera's picture, but the front camera's depth is fresh.
    AddQuad({0, 0, 5}, 1.0f, Flat("Unlit/Opaque", {1, 0, 0, 1}), "Near");
    AddQuad({0, 0, 0}, 0.5f, Flat("Unlit/Opaque", {0, 1, 0, 1}), "Badge")
        ->gameObject()
        ->SetLayer(8);
    Frame();
    // The red quad reaches from -0.5 to 0.5 and the badge from -0.25 to 0.25, so x = -0.8 meets
    // neither, 0.4 just the red one and 0 both. At 0 the badge is the farther of the two, and
    // shows because the depth was cleared between the cameras.
    EXPECT_TRUE(Near(ScreenAt(-0.8f, 0), kBlue)) << "the back camera's clear colour stays";
    EXPECT_TRUE(Near(ScreenAt(0.4f, 0), kRed));
    EXPECT_TRUE(Near(ScreenAt(0, 0), kGreen));
}

TEST_F(RenderModuleTest, ADisabledCameraRendersOnceIntoItsTexture) {
    AddCamera({0, 0, 0, 1});
    Camera* photo = AddCamera({0, 1, 0, 1}, "CameraPhoto");
    // Taken from the shared pool, so it has to be given back at the end of the test.
    auto target = RenderTexture::GetTemporary(16, 16);
    photo->targetTexture = target;
    photo->SetEnabled(false);
    // Covers the upper right quarter of the view. In the 16 x 16 target that is pixels 8 to 15
    // both ways: (12, 12) lies inside it and (4, 4) on the cleared background.
    AddQuad({0.5f, 0.5f, 0}, 1.0f, Flat("Unlit/Opaque", {1, 0, 0, 1}));
    Frame();
    EXPECT_EQ(module->camerasRendered(), 1) << "a disabled camera does not render on its own";

    // Render() files a request and the drawing happens in the Frame() after it, so the target can
    // be read only after that frame.
    photo->Render();
    Frame();
    EXPECT_TRUE(Near(PixelOf(target.get(), 12, 12), kRed));
    EXPECT_TRUE(Near(PixelOf(target.get(), 4, 4), kGreen));
    EXPECT_TRUE(Near(ScreenAt(-0.5f, -0.5f), kBlack))
        << "the screen is not drawn by the photo camera";

    // A changed clear colour gives a second rendering away: had the camera drawn again, pixel (4,
    // 4) would now be blue.
    photo->backgroundColor = {0, 0, 1, 1};
    Frame();
    EXPECT_TRUE(Near(PixelOf(target.get(), 4, 4), kGreen)) << "the request was used up";
    RenderTexture::ReleaseTemporary(target);
}

TEST_F(RenderModuleTest, ScreenOverlayCoversEverythingAtFullAlphaAndBlendsAtHalf) {
    AddCamera();
    // A quad right in front of the camera: the overlay must not be hidden by depth.
    AddQuad({0, 0, 9}, 2.0f, Flat("Unlit/Opaque", {1, 0, 0, 1}));
    // Overlays are queued for the next frame, so the call has to come before Frame().
    DrawScreenOverlay({1, 1, 1, 1});
    Frame();
    EXPECT_TRUE(Near(ScreenAt(0, 0), Color32(255, 255, 255, 255)));
    EXPECT_TRUE(Near(ScreenAt(-0.99f, -0.99f), Color32(255, 255, 255, 255)));
    EXPECT_TRUE(Near(ScreenAt(0.99f, 0.99f), Color32(255, 255, 255, 255)));

    // The next frame without a call shows the scene again; two calls stack in order.
    Frame();
    EXPECT_TRUE(Near(ScreenAt(0, 0), kRed));
    auto transition = Flat("Unlit/Transparent", {0, 0, 0, 1});
    // The material is opaque black, yet the overlay shows as half-transparent blue: the colour
    // given here takes the place of the material's for this draw.
    DrawScreenOverlay({0, 0, 1, 0.5f}, transition);
    DrawScreenOverlay({0, 0, 0, 0.5f});
    Frame();
    // Red under half blue gives (128, 0, 128), and half black over that gives (64, 0, 64). In the
    // other order blue would stay at 128.
    EXPECT_TRUE(Near(ScreenAt(0, 0), Color32(64, 0, 64, 255)));
    ASSERT_EQ(module->lastFrameOverlays().size(), 2u);
    EXPECT_EQ(module->lastFrameOverlays()[0].material, transition);
    EXPECT_EQ(transition->color, Color(0, 0, 0, 1))
        << "the overlay colour does not stick to the material";
}

TEST_F(RenderModuleTest, MeshesAreUploadedOnlyWhenAnArrayChanged) {
    AddCamera();
    MeshRenderer* quad = AddQuad({0, 0, 0}, 2.0f, Flat("Unlit/Opaque", {1, 1, 1, 1}));
    auto mesh = quad->GetComponent<MeshFilter>()->mesh();
    Frame();
    // The stats run on from frame to frame, so a stretch of frames is measured as a difference.
    // The snapshot comes after the first frame, which has already sent the new mesh to the GPU.
    RenderStats before = module->stats();
    Frame();
    Frame();
    RenderStats steady = module->stats() - before;
    EXPECT_EQ(steady.bufferUploads, 0u);
    EXPECT_EQ(steady.drawCalls, 2u) << "one draw call per renderer per frame";
    EXPECT_EQ(module->lastFrameStats().drawCalls, 1u);

    mesh->SetColors32(std::vector<Color32>(4, Color32(0, 255, 0, 255)));
    before = module->stats();
    Frame();
    RenderStats changed = module->stats() - before;
    EXPECT_EQ(changed.bufferUploads, 1u);
    // Four vertices with one colour each: the positions and triangles did not change and are not
    // sent again.
    EXPECT_EQ(changed.uploadedBytes, 4 * sizeof(Color32));
    EXPECT_TRUE(Near(ScreenAt(0, 0), kGreen));
}

TEST_F(RenderModuleTest, TheLastFrameCountsTrianglesAndTextureChangesAndIsInTheStateDump) {
    AddCamera();
    // Each call makes a new texture and a new material. Calling it once for red and using the
    // result twice is what lets the first two quads share a texture.
    auto textured = [](Color32 texel) {
        auto texture = std::make_shared<Texture2D>(1, 1);
        texture->SetPixel(0, 0, texel);
        texture->Apply();
        auto material = Flat("Unlit/Opaque", {1, 1, 1, 1});
        material->mainTexture = texture;
        return material;
    };
    auto red = textured(kRed);
    AddQuad({-0.5f, 0, 0}, 0.4f, red);
    AddQuad({0, 0, 0}, 0.4f, red);
    AddQuad({0.5f, 0, 0}, 0.4f, textured(kBlue));
    Frame();
    Frame();
    const RenderStats& last = module->lastFrameStats();
    // These are the counts of one frame, not the sum of the two just drawn: three quads of two
    // triangles each, and two texture changes, one to red and one to blue.
    EXPECT_EQ(last.drawCalls, 3u);
    EXPECT_EQ(last.triangles, 6u);
    EXPECT_EQ(last.textureBinds, 2u) << "the second quad draws with the first one's texture";
    const nlohmann::json render = DumpEngineState()["render"];
    EXPECT_EQ(render["drawCalls"], 3);
    EXPECT_EQ(render["triangles"], 6);
    EXPECT_EQ(render["textureBinds"], 2);
    EXPECT_TRUE(Near(ScreenAt(0.5f, 0), kBlue));
}

// One mesh of many small squares, square k on bone k, as the hair is one mesh of its strands.
class SkinnedRenderTest : public GlRenderTest {
  protected:
    static constexpr int kBones = 600;  // past two rows of the bone texture

    void SetUp() override {
        GlRenderTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so without this check the
        // scene would be built although the test is already skipped.
        if (IsSkipped()) return;
        AddCamera();
        auto mesh = std::make_shared<Mesh>();
        std::vector<glm::vec3> vertices;
        std::vector<int> triangles;
        std::vector<BoneWeight> weights;
        // Every square is a copy of this one at the same place; the bones alone move them apart.
        const std::shared_ptr<Mesh> square = Square(0.2f);
        for (int k = 0; k < kBones; ++k) {
            // The index of this square's first vertex, added to the six local indices. For k = 2
            // it is 8, which gives the triangles 8, 9, 10 and 8, 10, 11.
            const int base = static_cast<int>(vertices.size());
            for (glm::vec3 v : square->vertices()) vertices.push_back(v);
            for (int i : {0, 1, 2, 0, 2, 3}) triangles.push_back(base + i);
            // One entry per vertex, in vertex order, so the four corners of square k all hang
            // fully on bone k.
            for (int i = 0; i < 4; ++i) weights.push_back({k, 1.0f});
        }
        mesh->SetVertices(vertices);
        mesh->SetTriangles(triangles);
        mesh->SetBoneWeights(weights);
        // There must be one bind pose per bone. With identity matrices a square lands exactly
        // where its bone is.
        mesh->SetBindposes(std::vector<glm::mat4>(kBones, glm::mat4(1.0f)));
        mesh->RecalculateBounds();
        GameObject* holder = GameObject::Create("Holder");
        skinned = holder->AddComponent<SkinnedMeshRenderer>();
        skinned->sharedMesh = mesh;
        skinned->SetSharedMaterial(Flat("Unlit/Opaque", {1, 1, 1, 1}));
        for (int k = 0; k < kBones; ++k) {
            GameObject* bone = GameObject::Create("Bone");
            // Parented before it is placed, so the position below is relative to the holder and
            // the bone moves along with it.
            bone->transform()->SetParent(holder->transform());
            bone->transform()->SetLocalPosition({50, 0, 0});  // out of view
            skinned->bones.emplace_back(bone->transform());
        }
    }

    SkinnedMeshRenderer* skinned = nullptr;
};

TEST_F(SkinnedRenderTest, EverySquareFollowsItsBoneInOneDrawCall) {
    // The three bones brought into view are the first, one from the middle and the last, so a
    // wrong lookup anywhere along the bone data would leave a corner empty.
    skinned->bones[0]->SetLocalPosition({-0.5f, -0.5f, 0});
    skinned->bones[300]->SetLocalPosition({0.5f, -0.5f, 0});
    skinned->bones[599]->SetLocalPosition({0.5f, 0.5f, 0});
    RenderStats before = module->stats();
    Frame();
    EXPECT_EQ((module->stats() - before).drawCalls, 1u);
    EXPECT_TRUE(Near(ScreenAt(-0.5f, -0.5f), Color32(255, 255, 255, 255)));
    EXPECT_TRUE(Near(ScreenAt(0.5f, -0.5f), Color32(255, 255, 255, 255)));
    EXPECT_TRUE(Near(ScreenAt(0.5f, 0.5f), Color32(255, 255, 255, 255)));
    // No bone was placed in this corner yet; the last one moves here below.
    EXPECT_TRUE(Near(ScreenAt(-0.5f, 0.5f), kBlack));

    // Moving a bone moves its square without sending the mesh again.
    skinned->bones[599]->SetLocalPosition({-0.5f, 0.5f, 0});
    before = module->stats();
    Frame();
    EXPECT_EQ((module->stats() - before).bufferUploads, 0u);
    EXPECT_TRUE(Near(ScreenAt(-0.5f, 0.5f), Color32(255, 255, 255, 255)));
    EXPECT_TRUE(Near(ScreenAt(0.5f, 0.5f), kBlack));

    // The holder carries all of its bones with it.
    skinned->transform()->SetLocalPosition({0, 0.2f, 0});
    Frame();
    // Bone 0 stood at y = -0.5 and the holder rose by 0.2, so its square is centred on -0.3. It is
    // 0.2 high, so before the move it ended at -0.4 and did not reach this point.
    EXPECT_TRUE(Near(ScreenAt(-0.5f, -0.3f), Color32(255, 255, 255, 255)));
}

}  // namespace
