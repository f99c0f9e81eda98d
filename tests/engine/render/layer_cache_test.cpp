// Cached layers: a camera that draws its backdrop from a picture shows the same pixels as one
// that draws it every frame, draws the picture again only when something in it changed, and
// shows every kind of change on the very next frame.
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/render_texture.h"
#include "engine/render/texture_2d.h"
#include "gl_test_fixture.h"

using namespace engine;
using namespace engine::testing_gl;

namespace {

constexpr int kBackdropLayer = 8;
constexpr Color32 kWallRed(200, 40, 40, 255);

// Public: the table of changes below reaches into it.
class LayerCacheTest : public GlRenderTest {
  public:
    using GlRenderTest::AddQuad;

    void SetUp() override {
        GlRenderTest::SetUp();
        if (IsSkipped()) return;
        camera = AddCamera({0.1f, 0.2f, 0.3f, 1.0f});
        // The wall gets its colour from a single texel under a white material, so repainting that
        // texel changes the wall without touching its material or mesh.
        wallTexture = std::make_shared<Texture2D>(1, 1);
        wallTexture->SetPixel(0, 0, kWallRed);
        wallTexture->Apply();
        auto wallMaterial = Flat("Unlit/Opaque", {1, 1, 1, 1});
        wallMaterial->mainTexture = wallTexture;
        // A border of background colour shows around the wall.
        wall = OnBackdrop(AddQuad({0, 0, -1}, 1.6f, wallMaterial, "Wall"));
        // Lies just in front of the wall, on the same cached layer, and covers 0.3 to 0.7 on both
        // axes.
        picture =
            OnBackdrop(AddQuad({0.5f, 0.5f, -0.9f}, 0.4f, Flat("Unlit/Opaque", {0, 1, 0, 1})));
        AddQuad({-0.5f, -0.5f, 0}, 0.5f, Flat("Unlit/Opaque", {0, 0, 1, 1}), "Customer");
        // Not on the cached layer, so it is drawn each frame after the wall's picture is in place.
        // It stays hidden only if the picture brings the wall's depth along with its colours.
        AddQuad({0.5f, -0.5f, -2}, 0.5f, Flat("Unlit/Opaque", {1, 1, 1, 1}), "BehindTheWall");
        AddQuad({0, 0, 0.5f}, 0.5f, Flat("Unlit/Transparent", {1, 1, 1, 0.5f}), "Glass");
    }

    static MeshRenderer* OnBackdrop(MeshRenderer* renderer) {
        renderer->gameObject()->SetLayer(kBackdropLayer);
        return renderer;
    }
    std::vector<Color32> Screen() { return AllPixels(); }
    /// The frame as drawn without the cache, the cache left as it was.
    std::vector<Color32> Uncached() {
        // Saves the mask instead of setting a fixed one, so this works both before a test turns
        // caching on and after. The frame drawn here replaces the statistics of the one before.
        const int cached = camera->cachedLayers;
        camera->cachedLayers = 0;
        Frame();
        camera->cachedLayers = cached;
        return Screen();
    }
    std::uint64_t redraws() const { return module->lastFrameStats().cacheRedraws; }

    Camera* camera = nullptr;
    std::shared_ptr<Texture2D> wallTexture;
    MeshRenderer* wall = nullptr;
    MeshRenderer* picture = nullptr;
};

TEST_F(LayerCacheTest, TheCachedFrameEqualsTheUncachedOneAndIsDrawnOnlyOnce) {
    const std::vector<Color32> uncached = Uncached();
    // Read at once, because the next frame overwrites the statistics.
    const std::uint64_t uncachedDraws = module->lastFrameStats().drawCalls;
    camera->cachedLayers = 1 << kBackdropLayer;
    Frame();
    EXPECT_EQ(Screen(), uncached);
    EXPECT_EQ(redraws(), 1u);
    Frame();
    EXPECT_EQ(Screen(), uncached);
    EXPECT_EQ(redraws(), 0u);
    // The two quads on the backdrop layer come from the picture, so their draws are saved.
    EXPECT_EQ(module->lastFrameStats().drawCalls, uncachedDraws - 2) << "wall and picture";
    // The copied depth still hides what lies behind the wall and lets glass blend over it.
    EXPECT_TRUE(Near(ScreenAt(0.5f, -0.5f), kWallRed));
    // Half white over the wall: (255 + 200) / 2 = 227.5 and (255 + 40) / 2 = 147.5, both rounded
    // up.
    EXPECT_TRUE(Near(ScreenAt(0.0f, 0.0f), Color32(228, 148, 148, 255)));
}

TEST_F(LayerCacheTest, ACameraDrawingIntoARenderTextureKeepsItsPictureThere) {
    auto target = std::make_shared<RenderTexture>(48, 32);
    camera->targetTexture = target;
    // A quarter of 48 pixels puts the view 12 pixels in from the left edge.
    camera->rect = {0.25f, 0, 0.75f, 1};  // off the texture's corner: the copies keep the offset
    auto pixels = [&] { return AllPixels(target.get()); };
    camera->cachedLayers = 0;
    Frame();
    const std::vector<Color32> uncached = pixels();
    camera->cachedLayers = 1 << kBackdropLayer;
    // This frame makes the picture and the next one copies it; both must match the reference.
    Frame();
    EXPECT_EQ(pixels(), uncached);
    Frame();
    EXPECT_EQ(redraws(), 0u);
    EXPECT_EQ(pixels(), uncached);
}

// One row of the table: the name of the test case and a single change to something the picture was
// made from.
struct CachedChange {
    const char* name;
    std::function<void(LayerCacheTest&)> apply;
};

class LayerCacheChangeTest : public LayerCacheTest,
                             public ::testing::WithParamInterface<CachedChange> {};

TEST_P(LayerCacheChangeTest, ShowsOnTheNextFrame) {
    camera->cachedLayers = 1 << kBackdropLayer;
    Frame();
    // By now the picture has been made and used once, so a redraw counted after the change is due
    // to the change.
    Frame();
    const std::vector<Color32> before = Screen();
    GetParam().apply(*this);
    Frame();
    const std::vector<Color32> cached = Screen();
    // Must come before Uncached(), whose frame replaces these statistics.
    EXPECT_EQ(redraws(), 1u);
    EXPECT_NE(cached, before) << "the change shows";
    EXPECT_EQ(cached, Uncached());
}

INSTANTIATE_TEST_SUITE_P(
    LayerCache, LayerCacheChangeTest,
    ::testing::Values(
        CachedChange{"ObjectMoves",
                     [](LayerCacheTest& t) {
                         // Stays on the wall but swaps sides, so a stale picture would show the
                         // green square at its old place.
                         t.picture->transform()->SetLocalPosition({-0.5f, 0.5f, -0.9f});
                     }},
        CachedChange{"MaterialColourChanges",
                     [](LayerCacheTest& t) {
                         t.picture->material()->color = {1, 1, 0, 1};
                     }},
        CachedChange{"TextureIsRepainted",
                     [](LayerCacheTest& t) {
                         // The wall keeps the same texture object; just the contents differ, so
                         // comparing pointers would not reveal the change.
                         t.wallTexture->SetPixel(0, 0, Color32(40, 40, 200, 255));
                         t.wallTexture->Apply();
                     }},
        CachedChange{"MeshChanges",
                     [](LayerCacheTest& t) {
                         t.picture->GetComponent<MeshFilter>()->mesh()->SetColors32(
                             std::vector<Color32>(4, Color32(255, 0, 255, 255)));
                     }},
        CachedChange{"ObjectIsDisabled", [](LayerCacheTest& t) { t.picture->SetEnabled(false); }},
        CachedChange{"ObjectIsDestroyed",
                     [](LayerCacheTest& t) { Destroy(t.picture->gameObject()); }},
        CachedChange{"ObjectAppears",
                     [](LayerCacheTest& t) {
                         t.OnBackdrop(t.AddQuad({-0.5f, 0.5f, -0.9f}, 0.3f,
                                                Flat("Unlit/Opaque", {1, 0.5f, 0, 1})));
                     }},
        CachedChange{"CameraMoves",
                     [](LayerCacheTest& t) {
                         // A shift of 0.25 is exactly 8 pixels on the 64 pixel screen.
                         t.camera->transform()->SetLocalPosition({0.25f, 0, 10});
                     }},
        CachedChange{"CameraRectChanges",
                     [](LayerCacheTest& t) {
                         t.camera->rect = {0.25f, 0.125f, 0.5f, 0.75f};
                     }},
        CachedChange{"ClearColourChanges",
                     [](LayerCacheTest& t) {
                         // Shows in the border 0.2 wide that the wall, 1.6 across, leaves free.
                         t.camera->backgroundColor = {1, 1, 1, 1};
                     }}),
    [](const ::testing::TestParamInfo<CachedChange>& info) { return info.param.name; });

}  // namespace
