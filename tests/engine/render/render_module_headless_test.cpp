// The render module without a GL context: nothing is drawn, but the frame's bookkeeping
// (render requests, OnPostRender, overlays) goes on, so game code waiting on it runs in tests.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/render_module.h"
#include "engine/render/render_texture.h"
#include "engine/render/screenshot.h"

using namespace engine;

namespace {

// Sits beside a Camera on the same object, so its count shows that the callback runs whether or
// not that camera rendered.
struct PostRenderCounter : Component {
    int calls = 0;
    void OnPostRender() override { ++calls; }
};

class HeadlessRenderTest : public testing::Test {
  protected:
    void SetUp() override {
        // The engine takes the module by unique_ptr and owns it; `module` is a borrowed pointer,
        // good for as long as `eng` lives. The null argument is what makes this module run without
        // drawing.
        module = static_cast<RenderModule*>(eng.AddModule(std::make_unique<RenderModule>(nullptr)));
    }

    Engine eng;
    RenderModule* module = nullptr;
};

TEST_F(HeadlessRenderTest, CamerasTakeTheirRequestsAndPostRenderRunsEveryFrame) {
    GameObject* go = GameObject::Create("CameraPhoto");
    Camera* photo = go->AddComponent<Camera>();
    auto* counter = go->AddComponent<PostRenderCounter>();
    // A disabled camera renders on request alone, so the first step counts no camera, yet
    // OnPostRender still runs.
    photo->SetEnabled(false);
    eng.Step(0.1f);
    EXPECT_FALSE(module->drawing());
    EXPECT_EQ(module->camerasRendered(), 0);
    EXPECT_EQ(counter->calls, 1);

    photo->Render();
    eng.Step(0.1f);
    EXPECT_EQ(module->camerasRendered(), 1);
    // The step used the request up, which is why the next step counts no camera again.
    EXPECT_FALSE(photo->renderRequested());
    eng.Step(0.1f);
    EXPECT_EQ(module->camerasRendered(), 0);
    EXPECT_EQ(counter->calls, 3);
}

TEST_F(HeadlessRenderTest, OverlaysOfAFrameAreKeptForInspectionAndDroppedNextFrame) {
    DrawScreenOverlay({1, 1, 1, 0.25f});
    DrawScreenOverlay({0, 0, 0, 0.5f});
    EXPECT_EQ(module->pendingOverlays().size(), 2u);
    eng.Step(0.1f);
    ASSERT_EQ(module->lastFrameOverlays().size(), 2u);
    EXPECT_EQ(module->lastFrameOverlays()[0].color, Color(1, 1, 1, 0.25f));
    EXPECT_TRUE(module->pendingOverlays().empty());
    // Nothing was queued since the last step, so this one replaces the kept list of two with an
    // empty one.
    eng.Step(0.1f);
    EXPECT_TRUE(module->lastFrameOverlays().empty());
}

TEST_F(HeadlessRenderTest, ScreenshotFailsSoftly) {
    LogCapture log;
    EXPECT_FALSE(Screenshot::SaveScreen(std::filesystem::path(testing::TempDir()) / "never.png"));
    EXPECT_EQ(Screenshot::CaptureTexture(RenderTexture(4, 4)), nullptr);
    EXPECT_TRUE(log.Contains("nothing is drawn", LogLevel::Warning));
}

TEST(RenderTexturePoolTest, ReleasedTexturesAreHandedOutAgain) {
    RenderTexture::ReleaseUnusedTemporaries();
    // The pool is shared by the whole process. Dropping the unused textures first leaves `start`
    // counting just those that are still taken.
    const int start = RenderTexture::temporaryCount();
    auto a = RenderTexture::GetTemporary(32, 32);
    auto b = RenderTexture::GetTemporary(32, 32);
    EXPECT_NE(a, b);
    RenderTexture::ReleaseTemporary(a);
    // This takes `a` a second time, so it has to be released again below.
    EXPECT_EQ(RenderTexture::GetTemporary(32, 32), a);
    auto depthless = RenderTexture::GetTemporary(32, 32, 0);
    EXPECT_NE(depthless, a) << "another depth is another texture";
    // Four requests made three textures, because the third request got `a` back.
    EXPECT_EQ(RenderTexture::temporaryCount(), start + 3);
    RenderTexture::ReleaseTemporary(a);
    RenderTexture::ReleaseTemporary(b);
    RenderTexture::ReleaseUnusedTemporaries();
    EXPECT_EQ(RenderTexture::temporaryCount(), start + 1) << "the one still taken stays";
    RenderTexture::ReleaseTemporary(depthless);
    RenderTexture::ReleaseUnusedTemporaries();
}

}  // namespace
