/*
 * Renders canvases through the GL fixture and reads pixels back to check coverage, blending,
 * texture regions, text and the cost of an unchanged frame. A test places elements, calls Frame,
 * and then looks at single pixels with PixelOf or counts them with LitPixels. A null target stands
 * for the back buffer. Coordinates run from the lower left corner for elements and pixels alike,
 * so the same numbers serve both.
 */
#include <gtest/gtest.h>

#include "../render/gl_test_fixture.h"
#include "engine/render/render_stats.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_module.h"

namespace engine::testing_gl {
namespace {

// A 64 x 64 screen with the cameras' image cleared to black and one canvas over it.
class UiRenderTest : public GlRenderTest {
  protected:
    void SetUp() override {
        GlRenderTest::SetUp();
        // A skip in the base SetUp returns from that function only, so it has to be checked here
        // before the engine is used.
        if (IsSkipped()) return;
        UiModule::Install(*engine);
        AddCamera(Color::Black());
        canvasObject = GameObject::Create("Canvas");
        canvasObject->AddComponent<Canvas>();
    }
    template <typename T>
    T* Place(Rect r) {
        GameObject* go = GameObject::Create("Element");
        go->transform()->SetParent(canvasObject->transform(), false);
        T* t = go->AddComponent<T>();
        RectTransform* rt = t->rectTransform();
        // With both anchors and the pivot at the parent's lower left corner, the size delta is the
        // full size and the anchored position is the element's own lower left corner.
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta(r.size());
        rt->SetAnchoredPosition(r.min());
        return t;
    }
    /// Back-buffer pixels inside `r` that are not black.
    int LitPixels(Rect r) {
        std::vector<Color32> pixels;
        int w = 0, h = 0;
        EXPECT_TRUE(module->ReadPixels(nullptr, pixels, w, h));
        int lit = 0;
        // The upper edges are exclusive, and `r` must lie within the screen because the index is
        // not checked.
        for (int y = int(r.y); y < int(r.max().y); ++y)
            for (int x = int(r.x); x < int(r.max().x); ++x) {
                const Color32& c = pixels[static_cast<std::size_t>(y) * w + x];
                // Or-ing the channels gives at least the largest of them, so one channel above 40
                // is enough. Alpha is not looked at.
                lit += (c.r | c.g | c.b) > 40;
            }
        return lit;
    }
    GameObject* canvasObject = nullptr;
};

TEST_F(UiRenderTest, ImageFillsExactlyItsRectOverTheCameraImage) {
    Image* image = Place<Image>({10, 20, 30, 16});
    image->color = {1, 0, 0, 1};
    Frame();
    // The rect covers x 10 to 39 and y 20 to 35. Two opposite corner pixels must be red and their
    // neighbours just outside black; the count of 480 then rules out stray pixels elsewhere.
    EXPECT_TRUE(Near(PixelOf(nullptr, 10, 20), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(PixelOf(nullptr, 39, 35), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(PixelOf(nullptr, 9, 20), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(PixelOf(nullptr, 40, 35), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(PixelOf(nullptr, 10, 36), {0, 0, 0, 255}));
    EXPECT_EQ(LitPixels({0, 0, 64, 64}), 30 * 16);
}

// A camera renders into a texture and a canvas draws its right half over that, laid out in the
// texture's 32 x 16 pixels and not the screen's.
TEST_F(UiRenderTest, ACanvasWithATargetTextureDrawsIntoItOverWhatItsCameraRendered) {
    auto target = std::make_shared<RenderTexture>(32, 16);
    AddCamera({0, 0, 1, 1}, "TextureCamera")->targetTexture = target;
    GameObject* canvas = GameObject::Create("TextureCanvas");
    canvas->AddComponent<Canvas>()->targetTexture = target;
    GameObject* half = GameObject::Create("RightHalf");
    half->transform()->SetParent(canvas->transform(), false);
    Image* image = half->AddComponent<Image>();
    image->color = {1, 0, 0, 1};
    // Anchors from 0.5 to 1 with no size delta cover x 16 to 31 of the 32 pixel texture. Laid out
    // against the 64 pixel screen, the image would start at 32, outside the texture.
    image->rectTransform()->SetAnchorMin({0.5f, 0.0f});
    image->rectTransform()->SetAnchorMax({1.0f, 1.0f});
    image->rectTransform()->SetSizeDelta({0, 0});
    Frame();
    EXPECT_TRUE(Near(PixelOf(target.get(), 15, 15), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(PixelOf(target.get(), 16, 0), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(PixelOf(target.get(), 31, 15), {255, 0, 0, 255}));
    EXPECT_EQ(LitPixels({0, 0, 64, 64}), 0) << "the screen shows none of it";
}

TEST_F(UiRenderTest, LaterElementsDrawOnTopAndAlphaBlends) {
    Place<Image>({0, 0, 32, 32})->color = {0, 0, 1, 1};
    Place<Image>({16, 16, 32, 32})->color = {1, 1, 1, 0.5f};
    Frame();
    EXPECT_TRUE(Near(PixelOf(nullptr, 8, 8), {0, 0, 255, 255}));
    // Half-transparent white over blue gives 0.5 * 255 = 128 in red and green while blue stays at
    // 255. Over black all three channels come to 128.
    EXPECT_TRUE(Near(PixelOf(nullptr, 24, 24), {128, 128, 255, 255}, 3));
    EXPECT_TRUE(Near(PixelOf(nullptr, 40, 40), {128, 128, 128, 255}, 3));
}

TEST_F(UiRenderTest, RawImageShowsThePartOfItsTextureThatUvRectNames) {
    auto texture = std::make_shared<Texture2D>(2, 1);
    // Point filtering keeps the two texels apart; with linear filtering green would bleed into the
    // stretched right half.
    texture->filterMode = FilterMode::Point;
    texture->SetPixel(0, 0, {0, 255, 0, 255});
    texture->SetPixel(1, 0, {255, 0, 255, 255});
    texture->Apply();
    RawImage* raw = Place<RawImage>({0, 0, 64, 64});
    raw->SetTexture(texture);
    raw->SetNativeSize();
    EXPECT_EQ(raw->rectTransform()->size(), glm::vec2(2, 1));
    raw->rectTransform()->SetSizeDelta({64, 64});
    raw->uvRect = {0.5f, 0.0f, 0.5f, 1.0f};  // the right texel only
    Frame();
    EXPECT_TRUE(Near(PixelOf(nullptr, 2, 2), {255, 0, 255, 255}));
    EXPECT_TRUE(Near(PixelOf(nullptr, 60, 60), {255, 0, 255, 255}));
}

TEST_F(UiRenderTest, EnglishAndChineseTextBothLightPixels) {
    if (!Font::System()) GTEST_SKIP() << "no system font";
    // English takes the upper half of the screen and Chinese the lower, so each count below sees
    // one label only.
    Text* english = Place<Text>({0, 32, 64, 32});
    english->SetText("Hi");
    english->fontSize = 24;
    Text* chinese = Place<Text>({0, 0, 64, 32});
    chinese->SetText("你好");
    chinese->fontSize = 24;
    Frame();
    EXPECT_GT(LitPixels({0, 32, 64, 32}), 30);
    EXPECT_GT(LitPixels({0, 0, 64, 32}), 60);
}

TEST_F(UiRenderTest, StillScreenDrawsInOneCallPerTextureAndUploadsNothing) {
    for (int i = 0; i < 8; ++i) Place<Image>({float(i * 8), 0, 6, 6});
    Frame();
    // The first frame does the uploads. Subtracting the counters taken after it leaves the cost of
    // the second frame alone.
    RenderStats before = module->stats();
    Frame();
    RenderStats frame = module->stats() - before;
    EXPECT_EQ(frame.drawCalls, 1u);
    EXPECT_EQ(frame.bufferUploads, 0u);
}

}  // namespace
}  // namespace engine::testing_gl
