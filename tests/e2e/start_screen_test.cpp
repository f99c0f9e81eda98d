// The real start screen on the generated assets, drawn offscreen: the photos are rendered and
// the cover lifts, the play button flies the camera to the wall, a tap on a photo chooses that
// customer, two seconds later the fade takes the child into the salon with them seated, and
// home from there opens at the wall again.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/gl_context.h"
#include "engine/render/material.h"
#include "engine/render/render_module.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/screenshot.h"
#include "engine/render/texture_2d.h"
#include "game/core/shared_game_state.h"
#include "game/hair/hair.h"
#include "game/salon/character_holder.h"
#include "game/screens/auto_fade.h"
#include "game/screens/character_photo.h"
#include "game/screens/fade_in_start_scene.h"
#include "game/screens/photo_renderer.h"
#include "game/screens/start_screen_controller.h"
#include "game/styles/customer_style.h"
#include "game/styles/style_store.h"
#include "game_engine.h"
#include "hidden_gl_context.h"

namespace salon::e2e {
namespace {

// Runs the start screen in a real engine with drawing switched on, at a fixed sixtieth of a second
// a frame, so that waits can be counted in frames. SetUp builds the engine, adds the renderer,
// sets the screen size and only then loads the scene. `controller` and `renderer` point into the
// loaded scene, so a test that loads it again has to look them up again before using them.
// TearDown clears the state that lives outside the engine.
class StartScreenSession : public ::testing::Test {
  protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        eng = StartGameEngine(input);
        engine::GlContext* gl = e2e::HiddenGlContext(160, 100);
        // Without a context the test is skipped, not failed. TearDown still runs after a skip, so
        // it has to cope with a scene that was never loaded.
        if (!gl) GTEST_SKIP() << "no OpenGL context can be made here";
        eng->AddModule(std::make_unique<engine::RenderModule>(gl));
        engine::Screen::Current().width = 1280;
        engine::Screen::Current().height = 800;
        ASSERT_TRUE(eng->scenes().LoadSceneNow("StartScreen"));
        controller = Find("StartScreenController")->GetComponent<StartScreenController>();
        renderer = Find("RenderCharacters")->GetComponent<PhotoRenderer>();
        ASSERT_NE(controller, nullptr);
        ASSERT_NE(renderer, nullptr);
    }
    void TearDown() override {
        // The engine goes first, because its scene may still be using the textures and resources
        // released after it. The shared state outlives the engine, so without the last reset the
        // next test would begin with this one's customer and with the start screen marked as
        // shown.
        eng.reset();
        engine::RenderTexture::ReleaseUnusedTemporaries();
        engine::Resources::Reset();
        SharedGameState::ResetForTests();
    }

    // A missing object is recorded by name but does not end the test, and the caller gets null.
    static engine::GameObject* Find(const char* name) {
        engine::GameObject* found = engine::GameObject::Find(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) eng->Step(kDt);
    }
    // The screen point is worked out once, before the press, and used for the release too, so the
    // finger stays still even if the press sets the camera moving.
    void Tap(glm::vec3 world) {
        const glm::vec3 s = engine::Camera::main()->WorldToScreenPoint(world);
        input->InjectFingerDown(0, {s.x, s.y});
        Step(2);
        input->InjectFingerUp(0, {s.x, s.y});
        Step();
    }
    // Null when the photo's main texture is not a render texture.
    static std::shared_ptr<engine::RenderTexture> PictureOf(engine::GameObject* frame) {
        const auto* photo = frame->GetComponent<CharacterPhoto>();
        const auto* picture = photo->photo->GetComponent<engine::Renderer>();
        return std::dynamic_pointer_cast<engine::RenderTexture>(
            picture->sharedMaterial()->mainTexture);
    }

    /// Pixels of the frame's picture that are clearly green.
    static int GreenPixels(engine::GameObject* frame) {
        const auto pixels = engine::Screenshot::CaptureTexture(*PictureOf(frame));
        int green = 0;
        for (int y = 0; y < pixels->height(); ++y)
            for (int x = 0; x < pixels->width(); ++x) {
                const engine::Color32 c = pixels->GetPixel(x, y);
                // Green has to lead both red and blue by more than 60. The spray used below, (40,
                // 200, 40), leads by 160, while white or grey leads by nothing.
                if (c.g > c.r + 60 && c.g > c.b + 60) ++green;
            }
        return green;
    }
    /// The start screen built again, its photos rendered.
    void ReloadStartScreen() {
        ASSERT_TRUE(eng->scenes().LoadSceneNow("StartScreen"));
        // Loading built new objects, so the old pointer must not be used to count the frames.
        renderer = Find("RenderCharacters")->GetComponent<PhotoRenderer>();
        // Two frames for each photo and one to finish: 17 for eight customers.
        Step(static_cast<int>(2 * renderer->photoFrames.size()) + 1);
    }

    std::unique_ptr<engine::Engine> eng;
    engine::Input* input = nullptr;
    StartScreenController* controller = nullptr;
    PhotoRenderer* renderer = nullptr;
};

TEST_F(StartScreenSession, ACustomerChosenOnTheWallSitsInTheSalonAndHomeLeadsBackToTheWall) {
    const auto* cover = renderer->GetComponent<FadeInStartScene>();
    ASSERT_NE(cover, nullptr);
    engine::GameObject* coverPlane = Find("CoverPlane");
    ASSERT_NE(coverPlane, nullptr);
    const std::size_t customers = renderer->photoFrames.size();
    ASSERT_EQ(customers, 8u);
    Step(static_cast<int>(2 * customers) + 1);
    EXPECT_FALSE(cover->keepFlash);
    EXPECT_FALSE(coverPlane->activeSelf());
    EXPECT_TRUE(SharedGameState::Instance().didShowStartScreen);

    // Every customer is in their picture: the middle of it is not the studio's backdrop, and
    // no two pictures are the same.
    std::set<std::uint32_t> middles;
    for (const auto& frame : renderer->photoFrames) {
        EXPECT_TRUE(frame->GetComponent<engine::Collider>()->enabled()) << frame->name();
        const auto texture = PictureOf(frame.get());
        ASSERT_NE(texture, nullptr) << frame->name();
        EXPECT_EQ(texture->width(), 512);
        const auto pixels = engine::Screenshot::CaptureTexture(*texture);
        ASSERT_NE(pixels, nullptr);
        // The column is the middle of the 512-pixel picture. The check after it takes a strong
        // blue with less red for the backdrop.
        const engine::Color32 face = pixels->GetPixel(256, 300);
        EXPECT_FALSE(face.b > 240 && face.r < 230) << frame->name() << " shows only the backdrop";
        // Packs the three channels into one number, so equal colours fall together in the set:
        // (40, 200, 40) becomes 0x28C828.
        middles.insert(face.r << 16 | face.g << 8 | face.b);
    }
    // Asks for at least five different colours among eight pictures, which leaves room for a few
    // customers to match at this one pixel.
    EXPECT_GT(middles.size(), customers / 2);

    // The cast rounds down, so the extra frame makes sure the whole delay has passed before the
    // tap.
    Step(static_cast<int>(StartScreenController::kListenDelay / kDt) + 1);
    Tap(Find("PlayButton")->transform()->position());
    EXPECT_TRUE(controller->isTransitioning);
    while (controller->isTransitioning) Step();
    EXPECT_TRUE(Find("homeButtonHigh")->activeSelf());

    engine::GameObject* zuri = renderer->photoFrames[3].get();
    // The index is only a position on the wall, so the name is confirmed before the later checks
    // rely on it.
    ASSERT_EQ(zuri->GetComponent<CharacterPhoto>()->model, "Zuri");
    Tap(zuri->transform()->position());
    EXPECT_TRUE(controller->didSelectPhoto);
    // `Tap` has already run three frames, so the wait stops three short of the cheer time. The
    // model must still be the earlier one here, and the six frames after it cross the limit: the
    // choice takes effect when the cheer ends, not on the tap.
    Step(static_cast<int>(StartScreenController::kCheerTime / kDt) - 3);
    EXPECT_EQ(SharedGameState::Instance().currentModel, "Anton");
    Step(6);
    EXPECT_EQ(AutoFade::Instance()->levelName(), "Salon");
    EXPECT_EQ(SharedGameState::Instance().currentModel, "Zuri");

    // Waits at most 240 frames, four seconds, so a fade that never ends fails the assert below
    // instead of hanging the test.
    for (int i = 0; i < 240 && eng->scenes().activeScene().name() != "Salon"; ++i) Step();
    ASSERT_EQ(eng->scenes().activeScene().name(), "Salon");
    Step(2);
    const auto* holder = Find("SetupScene")->GetComponent<CharacterHolder>();
    ASSERT_NE(holder, nullptr);
    ASSERT_TRUE(holder->character);
    // `rfind` with position 0 matches only at the start, so the object's name may carry something
    // after "Zuri".
    EXPECT_EQ(holder->character->name().rfind("Zuri", 0), 0u) << holder->character->name();
    EXPECT_GT(holder->hairCount, 0);
    EXPECT_EQ(SharedGameState::Instance().currentHaircut, "zuri1");

    // Home again, the screen opens at the photos with the home button fully there, and the
    // photos are taken on the textures of the first visit.
    const int pooled = engine::RenderTexture::temporaryCount();
    AutoFade::LoadLevel("StartScreen");
    for (int i = 0; i < 240 && eng->scenes().activeScene().name() != "StartScreen"; ++i) Step();
    ASSERT_EQ(eng->scenes().activeScene().name(), "StartScreen");
    // The scene was built anew, so both pointers are fetched again before anything uses them.
    renderer = Find("RenderCharacters")->GetComponent<PhotoRenderer>();
    controller = Find("StartScreenController")->GetComponent<StartScreenController>();
    Step(static_cast<int>(2 * customers) + 1);
    // The count was taken before leaving the salon; an equal count after all the photos are taken
    // again means that no texture was added to the pool.
    EXPECT_EQ(engine::RenderTexture::temporaryCount(), pooled);
    for (const auto& frame : renderer->photoFrames) {
        const glm::vec3 s =
            engine::Camera::main()->WorldToViewportPoint(frame->transform()->position());
        // Viewport coordinates run from 0 to 1 across the view, so this asks for the centre of
        // every photo to be visible without the play button's flight.
        EXPECT_TRUE(s.x > 0.0f && s.x < 1.0f && s.y > 0.0f && s.y < 1.0f) << frame->name();
    }
    EXPECT_TRUE(controller->IsHomeButtonActive());
    Step(static_cast<int>(StartScreenController::kListenDelay / kDt) + 1);
    Tap(renderer->photoFrames[0]->transform()->position());
    EXPECT_TRUE(controller->didSelectPhoto);
}

TEST_F(StartScreenSession, TheWallShowsACustomersSavedStyleUntilItIsReset) {
    const std::size_t customers = renderer->photoFrames.size();
    Step(static_cast<int>(2 * customers) + 1);
    const auto* zuri = renderer->photoFrames[3]->GetComponent<CharacterPhoto>();
    ASSERT_EQ(zuri->model, "Zuri");
    // A baseline of zero, so that green found later can only come from the saved style.
    EXPECT_EQ(GreenPixels(renderer->photoFrames[3].get()), 0);

    // Zuri's hair sprayed green and kept as her style.
    renderer->InitCharacter(*zuri);
    // Filled by the `InitCharacter` call above. It is used only up to `ResetCharacterAndHolder`,
    // so the style has to be captured before that call.
    CharacterHolder* holder = renderer->characterHolder.get();
    ASSERT_NE(holder, nullptr);
    for (Hair* hair : holder->hairs)
        hair->baseColor = hair->centerColor1 = hair->centerColor2 =
            hair->tipColor = {40, 200, 40, 255};
    const SavedStyle style = CustomerStyle::Capture(*holder, "Zuri");
    ASSERT_TRUE(StyleStore::Save("Zuri", style.haircut, style.sidecar));
    renderer->ResetCharacterAndHolder();

    // Saving alone does not repaint the photo on the wall; the screen is built again so that the
    // pictures are taken with the stored style.
    ReloadStartScreen();
    EXPECT_GT(GreenPixels(renderer->photoFrames[3].get()), 1000);
    // The neighbour's photo shows that the style is applied by customer name and does not spill
    // over to the rest of the wall.
    EXPECT_EQ(GreenPixels(renderer->photoFrames[2].get()), 0) << "Mia keeps her own";

    StyleStore::Reset("Zuri");
    // Built again for the same reason as before: the removal shows only in a newly taken photo.
    ReloadStartScreen();
    EXPECT_EQ(GreenPixels(renderer->photoFrames[3].get()), 0);
}

}  // namespace
}  // namespace salon::e2e
