// A camera that redraws only what changed shows, on every frame, the pixels of a camera that
// draws everything; a frame without changes draws nothing, and a change draws again only the
// draws around it.
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/render_texture.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "gl_test_fixture.h"

using namespace engine;
using namespace engine::testing_gl;

namespace {

constexpr int kBackdropLayer = 8;

// Public: the table of changes below reaches into it.
class FrameCacheTest : public GlRenderTest {
  public:
    using GlRenderTest::AddQuad;

    void SetUp() override {
        GlRenderTest::SetUp();
        // GTEST_SKIP in the base SetUp returns from that function alone. Without this check the
        // code below would build objects with no engine made.
        if (IsSkipped()) return;
        camera = AddCamera({0.1f, 0.2f, 0.3f, 1.0f});
        camera->cachedLayers = 1 << kBackdropLayer;
        camera->redrawOnlyChanges = true;
        // The wall lies behind the other quads and is the one object on the cached layer. Its side
        // of 1.8 leaves a border 0.1 wide where the background colour shows.
        AddQuad({0, 0, -2}, 1.8f, Flat("Unlit/Opaque", {0.8f, 0.8f, 0.6f, 1}), "Wall")
            ->gameObject()
            ->SetLayer(kBackdropLayer);
        left = AddQuad({-0.5f, 0.4f, -1}, 0.5f, Flat("Unlit/Opaque", {0, 0, 1, 1}), "Left");
        corner = AddQuad({0.7f, -0.7f, -1}, 0.3f, Flat("Unlit/Opaque", {1, 0, 1, 1}), "Corner");
        // The camera is at z = 10, so the glass at z = 1 is the nearer one although it is made
        // first: creation order alone would blend the two wrongly. They overlap from -0.2 to 0.2
        // on both axes, where the blending order can be seen.
        nearGlass = AddQuad({0.1f, 0.1f, 1}, 0.6f, Flat("Unlit/Transparent", {1, 0, 0, 0.5f}));
        farGlass = AddQuad({-0.1f, -0.1f, 0}, 0.6f, Flat("Unlit/Transparent", {0, 1, 0, 0.5f}));
        skinned = AddSkinnedQuad();
    }

    SkinnedMeshRenderer* AddSkinnedQuad() {
        GameObject* holder = GameObject::Create("Skinned");
        auto* renderer = holder->AddComponent<SkinnedMeshRenderer>();
        renderer->sharedMesh = Square(0.3f);
        // All four corners hang on bone 0 with full weight, so the square goes wherever the bone
        // goes while the renderer's own object stays put.
        renderer->sharedMesh->SetBoneWeights(std::vector<BoneWeight>(4, BoneWeight{0, 1.0f}));
        bone = GameObject::Create("Bone")->transform();
        bone->SetLocalPosition({-0.6f, -0.6f, 0.5f});
        renderer->bones.emplace_back(bone);
        renderer->SetSharedMaterial(Flat("Unlit/Opaque", {1, 1, 0, 1}));
        return renderer;
    }
    std::vector<Color32> Screen() { return AllPixels(); }
    /// The frame as a camera that draws everything shows it.
    std::vector<Color32> Uncached() {
        // This draws a new frame, which replaces both the back buffer and the statistics. Tests
        // must therefore read the cached pixels and draws() before they call it. Both settings are
        // back on when it returns.
        camera->redrawOnlyChanges = false;
        camera->cachedLayers = 0;
        Frame();
        camera->redrawOnlyChanges = true;
        camera->cachedLayers = 1 << kBackdropLayer;
        return Screen();
    }
    std::uint64_t draws() const { return module->lastFrameStats().drawCalls; }

    Camera* camera = nullptr;
    MeshRenderer* left = nullptr;
    MeshRenderer* corner = nullptr;
    MeshRenderer* nearGlass = nullptr;
    MeshRenderer* farGlass = nullptr;
    SkinnedMeshRenderer* skinned = nullptr;
    Transform* bone = nullptr;
};

TEST_F(FrameCacheTest, AStillFrameIsCopiedAndAChangeRedrawsOnlyWhatItTouches) {
    const std::vector<Color32> uncached = Uncached();
    Frame();
    EXPECT_EQ(Screen(), uncached) << "the first frame, drawn whole";
    Frame();
    EXPECT_EQ(Screen(), uncached);
    EXPECT_EQ(draws(), 0u) << "nothing changed";
    // The corner quad covers 0.55 to 0.85 in x and -0.85 to -0.55 in y. No other quad but the wall
    // reaches there, so a redraw of that area needs one draw call.
    corner->material()->color = {0, 1, 1, 1};
    Frame();
    const std::vector<Color32> cached = Screen();
    EXPECT_EQ(draws(), 1u) << "the corner alone: the wall comes from its picture";
    EXPECT_EQ(cached, Uncached());
}

TEST_F(FrameCacheTest, APartOfAMeshThatChangesIsRedrawnAloneNotTheWholeMesh) {
    skinned->SetEnabled(false);
    // Two squares, one on each bone, with a quad between them that neither covers.
    GameObject* holder = GameObject::Create("TwoBones");
    auto* twoBones = holder->AddComponent<SkinnedMeshRenderer>();
    auto mesh = Square(0.2f);
    std::vector<glm::vec3> v = mesh->vertices();
    v.insert(v.end(), v.begin(), v.end());
    std::vector<int> t = mesh->triangles();
    // The second square uses the same triangles shifted by four vertices: 0, 1, 2 becomes 4, 5, 6.
    for (int i = 0; i < 6; ++i) t.push_back(t[i] + 4);
    mesh->SetVertices(v);
    mesh->SetTriangles(t);
    std::vector<BoneWeight> weights(8, BoneWeight{0, 1.0f});
    // Vertices 4 to 7 follow the second entry of the bones list, the right bone, so the two halves
    // of the mesh can move apart.
    for (int i = 4; i < 8; ++i) weights[i].boneIndex0 = 1;
    mesh->SetBoneWeights(weights);
    twoBones->sharedMesh = mesh;
    Transform* leftBone = GameObject::Create("LeftBone")->transform();
    Transform* rightBone = GameObject::Create("RightBone")->transform();
    leftBone->SetLocalPosition({-0.7f, 0.85f, 0.5f});
    rightBone->SetLocalPosition({0.7f, 0.85f, 0.5f});
    twoBones->bones = {Ref<Transform>(leftBone), Ref<Transform>(rightBone)};
    twoBones->SetSharedMaterial(Flat("Unlit/Opaque", {1, 1, 0, 1}));
    // The squares cover x from -0.8 to -0.6 and from 0.6 to 0.8, and this quad lies at -0.1 to 0.1
    // at the same height. One rectangle around the whole mesh would take it in and raise the draw
    // count to 2.
    AddQuad({0, 0.85f, 0}, 0.2f, Flat("Unlit/Opaque", {0, 1, 0, 1}), "Between");
    Frame();
    // The first change measures the parts, the next one redraws by them.
    leftBone->SetLocalPosition({-0.8f, 0.85f, 0.5f});
    Frame();
    leftBone->SetLocalPosition({-0.85f, 0.85f, 0.5f});
    Frame();
    EXPECT_EQ(draws(), 1u) << "the skinned mesh, not the quad between its bones";
    const std::vector<Color32> cached = Screen();
    EXPECT_EQ(cached, Uncached());
}

// A veil over the whole view reaches into the rectangles of two changes far apart: when it
// tests depth, the depth outside the rectangles keeps it out and it is drawn once for both.
struct TwoRectangles {
    // The shader decides whether the veil tests depth, and its name after the slash also becomes
    // the name of the test case.
    const char* veilShader;
    std::uint64_t draws;  // the two changed quads and the veil once, or once per rectangle
};

class FrameCacheTwoRectanglesTest : public FrameCacheTest,
                                    public ::testing::WithParamInterface<TwoRectangles> {};

TEST_P(FrameCacheTwoRectanglesTest, ChangesFarApartAreDrawnAsWithoutTheCache) {
    // With these three off, the draw count is made up of the left quad, the corner quad and the
    // veil alone.
    nearGlass->SetEnabled(false);
    farGlass->SetEnabled(false);
    skinned->SetEnabled(false);
    AddQuad({0, 0, 1.5f}, 2.0f, Flat(GetParam().veilShader, {1, 1, 1, 0.25f}), "Veil");
    Frame();
    // The first frame is drawn whole; after the second, the two colour changes below are all that
    // differs from the picture kept.
    Frame();
    left->material()->color = {0, 1, 0, 1};
    corner->material()->color = {0, 1, 1, 1};
    Frame();
    EXPECT_EQ(draws(), GetParam().draws);
    const std::vector<Color32> cached = Screen();
    EXPECT_EQ(cached, Uncached());
    Frame();
    EXPECT_EQ(Screen(), cached) << "and stays on the frame after";
}

// Two changed quads and one veil make 3 draws; with the veil drawn for both rectangles they make
// 4.
INSTANTIATE_TEST_SUITE_P(FrameCache, FrameCacheTwoRectanglesTest,
                         ::testing::Values(TwoRectangles{"Unlit/Transparent", 3},
                                           TwoRectangles{"Unlit/Overlay", 4}),
                         [](const ::testing::TestParamInfo<TwoRectangles>& info) {
                             // Drops the six characters of "Unlit/", because a slash is not
                             // allowed in a test name: "Unlit/Overlay" gives "Overlay".
                             return std::string(info.param.veilShader).substr(6);
                         });

// One row of the table: a name for the test case, and a change made to the running scene between
// two frames.
struct FrameChange {
    const char* name;
    std::function<void(FrameCacheTest&)> apply;
};

class FrameCacheChangeTest : public FrameCacheTest,
                             public ::testing::WithParamInterface<FrameChange> {};

TEST_P(FrameCacheChangeTest, ShowsOnTheNextFrameAsWithoutTheCache) {
    Frame();
    Frame();
    const std::vector<Color32> before = Screen();
    GetParam().apply(*this);
    Frame();
    const std::vector<Color32> cached = Screen();
    // Guards the comparison below: a change with no visible effect would pass it even if the cache
    // had missed the change.
    EXPECT_NE(cached, before) << "the change shows";
    EXPECT_EQ(cached, Uncached());
    // The frame before this one was drawn without the cache, so this also checks the switch back
    // to cached drawing.
    Frame();
    EXPECT_EQ(Screen(), cached) << "and stays on the frame after";
}

INSTANTIATE_TEST_SUITE_P(
    FrameCache, FrameCacheChangeTest,
    ::testing::Values(FrameChange{"ObjectMovesAcrossOthers",
                                  [](FrameCacheTest& t) {
                                      // Two areas need drawing again: the old place, where the
                                      // wall comes back into view, and the new one, which lies
                                      // behind both glasses.
                                      t.left->transform()->SetLocalPosition({0.3f, -0.2f, -1});
                                  }},
                      FrameChange{"ObjectGoes",
                                  [](FrameCacheTest& t) { t.left->SetEnabled(false); }},
                      FrameChange{"ObjectComes",
                                  [](FrameCacheTest& t) {
                                      // At z = 0.2 the new glass overlaps the near glass at z = 1
                                      // from behind, so it has to be blended before it.
                                      t.AddQuad({0.5f, 0.5f, 0.2f}, 0.4f,
                                                Flat("Unlit/Transparent", {1, 1, 1, 0.5f}), "New");
                                  }},
                      FrameChange{"TransparentOnesTradePlaces",
                                  [](FrameCacheTest& t) {
                                      // The view is orthographic, so the quad keeps its place and
                                      // size on screen and just the blending order changes. Over
                                      // the wall (0.8, 0.8, 0.6), green then red gives (0.7, 0.45,
                                      // 0.15); red then green gives (0.45, 0.7, 0.15).
                                      t.farGlass->transform()->SetLocalPosition({-0.1f, -0.1f, 2});
                                  }},
                      FrameChange{"BoneMoves",
                                  [](FrameCacheTest& t) {
                                      t.bone->SetLocalPosition({0.6f, 0.6f, 0.5f});
                                  }},
                      FrameChange{"MeshChanges",
                                  [](FrameCacheTest& t) {
                                      auto mesh = t.corner->GetComponent<MeshFilter>()->mesh();
                                      std::vector<glm::vec3> v = mesh->vertices();
                                      // The upper right corner goes to (0.1, -0.1) in the world,
                                      // far outside the area the quad covered before.
                                      v[2] = {-0.6f, 0.6f, 0.0f};
                                      mesh->SetVertices(v);
                                  }},
                      FrameChange{"CachedLayerChanges",
                                  [](FrameCacheTest& t) {
                                      t.camera->backgroundColor = {0.5f, 0, 0, 1};
                                  }},
                      FrameChange{"CameraMoves",
                                  [](FrameCacheTest& t) {
                                      // A shift of 0.2 is 6.4 pixels on this screen, so the whole
                                      // picture moves, the wall included.
                                      t.camera->transform()->SetLocalPosition({0.2f, 0, 10});
                                  }}),
    [](const ::testing::TestParamInfo<FrameChange>& info) { return info.param.name; });

TEST_F(FrameCacheTest, ACameraIntoARenderTextureKeepsItsPictureThere) {
    auto target = std::make_shared<RenderTexture>(48, 32);
    camera->targetTexture = target;
    camera->rect = {0.25f, 0, 0.75f, 1};  // off the texture's corner: the copies keep the offset
    auto pixels = [&] { return AllPixels(target.get()); };
    // The reference is drawn with the left quad already at its final place. The quad then goes
    // back, a frame fills the cache, and the same move is made again, so the last frame must match
    // the reference from a partial redraw. The wall's layer stays cached throughout.
    camera->redrawOnlyChanges = false;
    left->transform()->SetLocalPosition({0.6f, 0.4f, -1});
    Frame();
    const std::vector<Color32> uncached = pixels();
    left->transform()->SetLocalPosition({-0.5f, 0.4f, -1});
    camera->redrawOnlyChanges = true;
    Frame();
    left->transform()->SetLocalPosition({0.6f, 0.4f, -1});
    Frame();
    EXPECT_EQ(pixels(), uncached);
}

}  // namespace
