// A photo in the real salon: a flick to the photo page, a tap on the camera, the white
// flash, the printed photo sliding out, bright while the salon dims behind it, a touch
// sending it away, and the photo in the pictures folder.
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/animation.h"
#include "engine/render/gl_context.h"
#include "engine/render/render_module.h"
#include "engine/render/screenshot.h"
#include "engine/render/texture_2d.h"
#include "game/photobooth/flash.h"
#include "game/photobooth/photo_booth_photo.h"
#include "game/salon/touch_handler.h"
#include "game/table/tools_table.h"
#include "hidden_gl_context.h"
#include "salon_session.h"
#include "support/saved_photos.h"

using namespace salon;

namespace {

constexpr int kWidth = 320, kHeight = 200;

class SalonPhotoBooth : public e2e::SalonSession {
  protected:
    void SetUp() override {
        engine::GlContext* gl = e2e::HiddenGlContext(kWidth, kHeight);
        if (!gl) GTEST_SKIP() << "no OpenGL context can be made here";
        SalonSession::SetUp();
        eng->screen().width = kWidth;
        eng->screen().height = kHeight;
        render = static_cast<engine::RenderModule*>(
            eng->AddModule(std::make_unique<engine::RenderModule>(gl)));
    }
    /// A quick stroke to the left along the bottom of the screen: the next page to the left.
    void FlickLeft() {
        const glm::vec2 start{kWidth * 0.75f, 8.0f};
        input->InjectFingerDown(0, start);
        Step();
        for (int i = 1; i <= 4; ++i) {
            input->InjectFingerMove(0, start - glm::vec2(30.0f * i, 0.0f));
            Step();
        }
        input->InjectFingerUp(0, start - glm::vec2(120.0f, 0.0f));
        Step();
    }
    void Tap(glm::vec2 at) {
        input->InjectFingerDown(0, at);
        Step();
        input->InjectFingerUp(0, at);
        Step();
    }
    template <typename Done>
    bool StepUntil(Done done, int frames = 600) {
        for (int i = 0; i < frames && !done(); ++i) Step();
        return done();
    }
    bool WhiteOverEverything() const {
        const auto& drawn = render->lastFrameOverlays();
        return !drawn.empty() && drawn.back().color.r == 1.0f && drawn.back().color.a == 1.0f;
    }

    /// Brightness (the sum of the channels) of the screen at a world point.
    int BrightnessAt(glm::vec3 world) const {
        const auto screen = engine::Screenshot::CaptureScreen();
        const glm::vec2 at = Screen(world);
        const engine::Color32 c = screen->GetPixel(static_cast<int>(at.x), static_cast<int>(at.y));
        return c.r + c.g + c.b;
    }

    engine::RenderModule* render = nullptr;
};

TEST_F(SalonPhotoBooth, ATapOnTheCameraTakesAPhotoThatSlidesOutAndATouchSendsItAway) {
    auto* table = engine::GameObject::Find("ToolsTable")->GetComponent<ToolsTable>();
    FlickLeft();
    ASSERT_EQ(table->currentPage, ToolsTable::kPhotoPage);
    Step(90);  // the view glides to the page

    engine::GameObject* camera = engine::GameObject::Find("Camera");
    ASSERT_NE(camera, nullptr);
    const float pageX = table->positions[ToolsTable::kPhotoPage];
    const glm::vec3 mirror{pageX - 3.0f, 2.4f, -2.5f}, printBorder{pageX, 1.36f, 1.25f};
    const int mirrorLit = BrightnessAt(mirror);
    Tap(Screen(camera->transform()->position() + glm::vec3(0.0f, 0.1f, 0.0f)));
    ASSERT_NE(camera->GetComponent<Flash>(), nullptr) << "the camera took the tap";
    EXPECT_TRUE(
        engine::GameObject::Find("TouchHandler")->GetComponent<TouchHandler>()->disableTouch);
    EXPECT_TRUE(StepUntil([&] { return WhiteOverEverything(); }, 10)) << "the flash";

    engine::GameObject* print = engine::GameObject::Find("photobooth_photo");
    ASSERT_TRUE(StepUntil([&] { return print->GetComponent<PhotoBoothPhoto>() != nullptr; }));
    EXPECT_TRUE(print->GetComponent<engine::Animation>()->IsPlaying("photo_slide"));
    EXPECT_EQ(engine::test::SavedPhotos(), 1);
    Step(120);  // slid out, and past the time in which a move away is cut short
    EXPECT_LT(BrightnessAt(mirror), mirrorLit * 2 / 3) << "the salon dimmed";
    EXPECT_GT(BrightnessAt(printBorder), 3 * 235) << "the print's white border not";

    Tap(Screen({pageX + 1.0f, 2.5f, 0.0f}));
    ASSERT_TRUE(StepUntil(
        [&] { return !print->GetComponent<PhotoBoothPhoto>() && !camera->GetComponent<Flash>(); }));
    EXPECT_TRUE(print->GetComponent<engine::Animation>()->IsPlaying("photo_idle"));
    EXPECT_FALSE(
        engine::GameObject::Find("TouchHandler")->GetComponent<TouchHandler>()->disableTouch)
        << "the salon takes touches again";
    EXPECT_EQ(engine::test::SavedPhotos(), 1);
}

}  // namespace
