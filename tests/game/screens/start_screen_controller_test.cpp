/*
 * Plays through the start screen: title, flight to the photo wall, choice of a customer or flight
 * back, and the change to the salon. Open builds the scene and runs it past the listening delay;
 * FlyToPhotos goes on to the wall with the home button fully shown. Touches go through Down, Up
 * and Tap, which each step the engine so that the controller sees every event. Two flags matter
 * most: isTransitioning is true during a flight, and characterPhotosDisabled tells whether the
 * photos take touches. A choice, kept in didSelectPhoto, ends all further input.
 */
#include "game/screens/start_screen_controller.h"

#include <gtest/gtest.h>

#include "../content/generated_assets_fixture.h"
#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_module.h"
#include "game/core/shared_game_state.h"
#include "game/screens/auto_fade.h"
#include "game/screens/character_photo.h"
#include "game/screens/photo_renderer.h"
#include "game/screens/play_button.h"
#include "photo_frame_builder.h"

namespace salon::testing {
namespace {

// A start screen built in code on the real flight clips and customers: a main camera looking
// at two photo frames (Anton left, Mia right) and the play button below them, the rig that
// flies (the main camera stays put, so the frames stay where the touches go), the photo
// renderer and the two home buttons on a canvas.
class StartScreenTest : public OnGeneratedAssets<> {
  protected:
    static constexpr float kDt = 0.05f;

    void SetUp() override {
        OnGeneratedAssets::SetUp();
        input = &engine::Input::Install(*eng);
        engine::Screen::Current().width = 1280;
        engine::Screen::Current().height = 800;
    }
    void TearDown() override {
        eng->Step(kDt);
        engine::RenderTexture::ReleaseUnusedTemporaries();
        OnGeneratedAssets::TearDown();
    }

    /// Builds the screen and runs it until it listens to touches.
    void Open(int screenWidth = 1280) {
        // The width must be set before the controller starts, since it decides which home button
        // is kept and how large it is.
        engine::Screen::Current().width = screenWidth;
        engine::GameObject* cameraObject = engine::GameObject::Create("MainCamera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform()->SetLocalPosition({0.0f, 0.0f, 10.0f});
        cameraObject->AddComponent<engine::Camera>();

        rig = engine::GameObject::Create("camerGroup");
        auto* animation = rig->AddComponent<engine::Animation>();
        for (const char* clip :
             {StartScreenController::kToCharactersClip, StartScreenController::kToPlayButtonClip})
            animation->AddClip(engine::Resources::Load<engine::AnimationClip>(
                std::string("StartScreen/Animations/") + clip));

        engine::GameObject* rendererObject = engine::GameObject::Create("RenderCharacters");
        auto* renderer = rendererObject->AddComponent<PhotoRenderer>();
        renderer->renderNode = engine::GameObject::Create("renderNode");
        anton = MakePhotoFrame(kCustomers[0], {-2.0f, 1.0f, 0.0f});
        mia = MakePhotoFrame(kCustomers[2], {2.0f, 1.0f, 0.0f});
        // Given before the first step, so the renderer finds both frames when it starts.
        renderer->photoFrames = {anton, mia};

        play = engine::GameObject::Create("PlayButton");
        play->transform()->SetLocalPosition({0.0f, -3.0f, 0.0f});
        play->AddComponent<engine::BoxCollider>()->size = {2.0f, 2.0f, 0.5f};
        play->AddComponent<PlayButton>();

        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        high = HomeImage(canvas, "homeButtonHigh");
        low = HomeImage(canvas, "homeButtonLow");

        engine::GameObject* object = engine::GameObject::Create("StartScreenController");
        // Inactive while its fields are filled, so that the controller starts with every reference
        // in place.
        object->SetActive(false);
        controller = object->AddComponent<StartScreenController>();
        controller->playButton = play;
        controller->homeButtonHigh = high;
        controller->homeButtonLow = low;
        controller->camerGroup = rig;
        controller->renderCharacters = rendererObject;
        object->SetActive(true);
        // One frame more than the delay, so the first touch of a test falls safely after it.
        Seconds(StartScreenController::kListenDelay + kDt);
    }

    engine::Image* HomeImage(engine::GameObject* canvas, const char* name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetParent(canvas->transform(), false);
        auto* rect = object->AddComponent<engine::RectTransform>();
        // Anchors and pivot share the top left corner, so the offset (20, -20) leaves a margin of
        // 20 pixels to the left and above.
        rect->SetAnchorMin({0.0f, 1.0f});
        rect->SetAnchorMax({0.0f, 1.0f});
        rect->SetPivot({0.0f, 1.0f});
        rect->SetAnchoredPosition({20.0f, -20.0f});
        rect->SetSizeDelta({100.0f, 100.0f});
        return object->AddComponent<engine::Image>();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) eng->Step(kDt);
    }
    // Rounds up to whole frames: 0.32 s is 6.4 frames and runs 7. The small amount taken off keeps
    // a quotient that rounding has put just above a whole number, such as 6 for 0.3 s, from
    // costing an extra frame.
    void Seconds(float seconds) { Step(static_cast<int>(std::ceil(seconds / kDt - 1e-4f))); }
    glm::vec2 At(engine::GameObject* object) const {
        const glm::vec3 s =
            engine::Camera::main()->WorldToScreenPoint(object->transform()->position());
        return {s.x, s.y};
    }
    glm::vec2 HomeCentre() const {
        return StartScreenController::GetScreenRect(*controller->homeButton).center();
    }
    void Down(glm::vec2 at, int finger = 0) {
        input->InjectFingerDown(finger, at);
        Step();
    }
    void Up(glm::vec2 at, int finger = 0) {
        input->InjectFingerUp(finger, at);
        Step();
    }
    // Takes two frames, one for the press and one for the lift; tests that measure time must count
    // them.
    void Tap(glm::vec2 at, int finger = 0) {
        Down(at, finger);
        Up(at, finger);
    }
    /// Flies to the photos and waits until the home button is fully there.
    void FlyToPhotos() {
        // Calls the controller directly instead of tapping the play button. The button appears
        // when the flight ends but is still fading in, hence the further 0.3 s. A failing
        // assertion here leaves only this helper, and the test itself goes on.
        controller->GoToCharacterSelect();
        while (controller->isTransitioning) Step();
        Seconds(0.3f);
        ASSERT_TRUE(controller->IsHomeButtonActive());
    }
    engine::AnimationState* Flight(const char* clip) const {
        return rig->GetComponent<engine::Animation>()->GetState(clip);
    }
    // Tells only that the button's object is active. During its fade this is already true while
    // IsHomeButtonActive is still false.
    bool HomeShown() const { return controller->homeButton->gameObject()->activeSelf(); }

    // SetUp fills only the input; the others are set by Open and must not be used before it.
    engine::Input* input = nullptr;
    engine::GameObject* rig = nullptr;
    engine::GameObject* anton = nullptr;
    engine::GameObject* mia = nullptr;
    engine::GameObject* play = nullptr;
    engine::Image* high = nullptr;
    engine::Image* low = nullptr;
    StartScreenController* controller = nullptr;
};

TEST_F(StartScreenTest, OpensAtTheTitleWithThePlayButtonPressableAndNoHomeButton) {
    Open();
    EXPECT_FALSE(HomeShown());
    EXPECT_TRUE(controller->characterPhotosDisabled);
    EXPECT_TRUE(play->GetComponent<engine::BoxCollider>()->enabled());
    // Open never sets this link, so the controller must have made it on its own.
    EXPECT_EQ(play->GetComponent<PlayButton>()->startScreenController.get(), controller);

    // The main camera of this scene does not fly, so the tap does land on Anton's frame; what
    // holds it off is that the photos are disabled.
    Tap(At(anton));  // the photos are off screen at the title
    EXPECT_FALSE(controller->didSelectPhoto);
}

TEST_F(StartScreenTest, APanelOverTheWallKeepsThePhotosAndTheHomeButtonFromTheFinger) {
    engine::UiModule::Install(*eng);
    Open();
    FlyToPhotos();
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    canvas->AddComponent<engine::EventSystem>();
    engine::GameObject* panel = engine::GameObject::Create("Gate");
    panel->transform()->SetParent(canvas->transform(), false);
    auto* rect = panel->AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with no extra size stretch the panel over the whole canvas, so
    // it lies over the photos and the home button alike.
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    panel->AddComponent<engine::Image>();
    Step();
    Tap(At(mia));
    Tap(HomeCentre());
    EXPECT_FALSE(controller->didSelectPhoto);
    EXPECT_FALSE(controller->isTransitioning);

    // The same tap now goes through, which shows that the panel stopped it before and not a wrong
    // position.
    panel->SetActive(false);
    Tap(At(mia));
    EXPECT_TRUE(controller->didSelectPhoto) << "uncovered again";
}

TEST_F(StartScreenTest, APhotoIsChosenOnlyByAFingerThatWentDownAndUpOnIt) {
    Open();
    FlyToPhotos();
    Down(At(anton));
    Up(At(mia));
    EXPECT_FALSE(controller->didSelectPhoto);
    // The photo that was pressed stays the active one although the finger was lifted over another;
    // a later press on empty space clears it.
    EXPECT_EQ(controller->activePhoto.get(), anton);
    Tap({640.0f, 20.0f});  // empty space
    EXPECT_EQ(controller->activePhoto.get(), nullptr);
    EXPECT_FALSE(controller->didSelectPhoto);

    Tap(At(mia));
    EXPECT_TRUE(controller->didSelectPhoto);
    // The choice closes the wall again, so a second photo cannot be picked.
    EXPECT_TRUE(controller->characterPhotosDisabled);
}

TEST_F(StartScreenTest, HomeButtonFliesBackOnlyWhenFullyShownAndLiftedByTheSameFinger) {
    Open();
    controller->GoToCharacterSelect();
    while (controller->isTransitioning) Step();
    ASSERT_TRUE(HomeShown());
    // Shown but not yet active: this is the state in which the tap below has to be ignored.
    ASSERT_FALSE(controller->IsHomeButtonActive());  // still fading in
    Tap(HomeCentre());
    EXPECT_FALSE(controller->homeButtonDown);
    EXPECT_FALSE(controller->isTransitioning);

    Seconds(0.3f);
    // Taken before any press, as the measure for the enlarged size and for the return to normal.
    const engine::Rect rest = StartScreenController::RectTransformToRect(*controller->homeButton);
    Down(HomeCentre(), 1);
    EXPECT_TRUE(controller->homeButtonDown);
    EXPECT_FLOAT_EQ(StartScreenController::RectTransformToRect(*controller->homeButton).width,
                    rest.width * 1.1f);
    // Finger 1 still holds the button when finger 2 goes down elsewhere and is lifted over it. The
    // press no longer counts, so no flight starts, yet the picture stays enlarged because the lift
    // was not that of finger 1.
    Down({640.0f, 20.0f}, 2);
    Up(HomeCentre(), 2);  // another finger: neither pressed nor restored
    EXPECT_FALSE(controller->homeButtonDown);
    EXPECT_FALSE(controller->isTransitioning);
    EXPECT_FLOAT_EQ(StartScreenController::RectTransformToRect(*controller->homeButton).width,
                    rest.width * 1.1f);

    // Finger 1 has to be lifted before it can go down again; the full press that follows is the
    // one that counts.
    Up({640.0f, 20.0f}, 1);
    Down(HomeCentre(), 1);
    Up(HomeCentre(), 1);
    EXPECT_TRUE(controller->isTransitioning);
    EXPECT_TRUE(controller->characterPhotosDisabled);
    EXPECT_EQ(StartScreenController::RectTransformToRect(*controller->homeButton), rest);
    while (controller->isTransitioning) Step();
    // The button leaves the screen and the play button takes touches again only when the flight
    // back has arrived.
    EXPECT_FALSE(HomeShown());
    EXPECT_TRUE(play->GetComponent<engine::BoxCollider>()->enabled());
}

TEST_F(StartScreenTest, PressingAgainDuringAFlightChangesNothing) {
    Open();
    controller->GoToCharacterSelect();
    Seconds(0.3f);
    // A restarted clip would be back near zero, so a later time above this one proves that the
    // flight went on undisturbed.
    const float into = Flight(StartScreenController::kToCharactersClip)->time;
    controller->GoToCharacterSelect();
    controller->GoToPlayButton();
    Step();
    EXPECT_GT(Flight(StartScreenController::kToCharactersClip)->time, into);
    EXPECT_FALSE(Flight(StartScreenController::kToPlayButtonClip)->enabled);
    // The play button cannot be pressed while the camera is leaving it.
    EXPECT_FALSE(play->GetComponent<engine::BoxCollider>()->enabled());

    while (controller->isTransitioning) Step();
    // The same check in the other direction, begun once the home button has had time to fade in.
    Seconds(0.3f);
    controller->GoToPlayButton();
    Seconds(0.3f);
    const float back = Flight(StartScreenController::kToPlayButtonClip)->time;
    controller->GoToPlayButton();
    controller->GoToCharacterSelect();
    Step();
    EXPECT_GT(Flight(StartScreenController::kToPlayButtonClip)->time, back);
    EXPECT_FALSE(Flight(StartScreenController::kToCharactersClip)->enabled);
}

TEST_F(StartScreenTest, APhotoTappedDuringTheFlightIsChosenAndTheHomeButtonNeverComes) {
    Open();
    controller->GoToCharacterSelect();
    // The photos open before the flight has ended. Both assertions below confirm that the tap
    // falls into this overlap; otherwise the test would say nothing about a choice in flight.
    Seconds(StartScreenController::kPhotosPickableAfter);
    ASSERT_TRUE(controller->isTransitioning);
    ASSERT_FALSE(controller->characterPhotosDisabled);
    Tap(At(anton));
    EXPECT_TRUE(controller->didSelectPhoto);
    // Long enough for the flight to end, the point at which the home button would appear if
    // nothing had been chosen.
    Seconds(2.0f);
    EXPECT_FALSE(HomeShown());
}

TEST_F(StartScreenTest, AfterAChoiceTouchesDoNothingAndTheSalonLoadsTwoSecondsLater) {
    Open();
    FlyToPhotos();
    Tap(At(mia));
    ASSERT_TRUE(controller->didSelectPhoto);
    Tap(At(anton));
    Tap(HomeCentre());  // four frames after the choice
    EXPECT_FALSE(controller->isTransitioning);
    // The tap on Anton did not replace Mia, so later touches cannot change which customer goes to
    // the salon.
    EXPECT_EQ(controller->activePhoto.get(), mia);

    // The two ignored taps took four frames. Adding the cheer time less five frames stops one
    // frame short of its end, and the two steps further down go one frame past it.
    Seconds(StartScreenController::kCheerTime - 5.0f * kDt);
    EXPECT_EQ(SharedGameState::Instance().currentModel, "Anton");  // not yet
    Step(2);
    const SharedGameState& state = SharedGameState::Instance();
    EXPECT_EQ(state.currentModel, "Mia");
    EXPECT_EQ(state.currentCharacterName, "Mia");
    EXPECT_EQ(state.currentHaircut, "mia1");
    // The fade towards the salon has begun; its level name is checked without waiting for the
    // scene itself.
    ASSERT_NE(AutoFade::Instance(), nullptr);
    EXPECT_EQ(AutoFade::Instance()->levelName(), "Salon");
}

TEST_F(StartScreenTest, SmallScreensTakeTheSmallHomeButtonAndTheSmallestHalveIt) {
    struct Case {
        int width;
        bool high;
        float size;
    };
    // The large button needs more than 768 pixels here, whereas HomeButton draws that line at 800.
    // At 320 the small one is also halved, from 100 to 50.
    for (const Case c : {Case{769, true, 100.0f}, Case{768, false, 100.0f},
                         Case{321, false, 100.0f}, Case{320, false, 50.0f}}) {
        // Every width needs a screen of its own, so the fixture is taken down and set up by hand.
        // The first round does this too, because the framework has already run SetUp once.
        TearDown();
        SetUp();
        Open(c.width);
        EXPECT_EQ(controller->homeButton.get(), c.high ? high : low) << c.width;
        Step();
        EXPECT_EQ(static_cast<bool>(controller->homeButtonHigh), c.high) << c.width;
        EXPECT_EQ(static_cast<bool>(controller->homeButtonLow), !c.high) << c.width;
        EXPECT_FLOAT_EQ(controller->homeButtonNormalRect.width, c.size) << c.width;
    }
}

TEST_F(StartScreenTest, ComingBackFromTheSalonOpensAtThePhotos) {
    // Must be set before Open, because the controller decides from it where to start.
    // PhotoRenderer sets the same flag once its photos are done.
    SharedGameState::Instance().didShowStartScreen = true;
    Open();
    const engine::AnimationState* flight = Flight(StartScreenController::kToCharactersClip);
    // The rig already stands at x = 14 with the clip disabled, so the screen opens at the wall
    // with no flight left to wait for.
    EXPECT_NEAR(rig->transform()->localPosition().x, 14.0f, 1e-3f);
    EXPECT_FALSE(flight->enabled);
    EXPECT_TRUE(HomeShown());
    EXPECT_TRUE(controller->IsHomeButtonActive());
    EXPECT_FALSE(controller->characterPhotosDisabled);
    Tap(At(anton));
    EXPECT_TRUE(controller->didSelectPhoto);
}

TEST_F(StartScreenTest, TheBackKeyFliesBackFromThePhotosOnly) {
    Open();
    input->InjectKeyDown(27);
    Step();
    // At the title there is nowhere to fly back to, so the key is ignored.
    EXPECT_FALSE(controller->isTransitioning);
    // The key must be released first, so that the next one counts as a new press.
    input->InjectKeyUp(27);
    Step();
    FlyToPhotos();
    input->InjectKeyDown(27);
    Step();
    input->InjectKeyUp(27);
    EXPECT_TRUE(controller->isTransitioning);
    // Checks the clip as well as the flag, since isTransitioning alone would not tell in which
    // direction the camera flies.
    EXPECT_TRUE(Flight(StartScreenController::kToPlayButtonClip)->enabled);
}

}  // namespace
}  // namespace salon::testing
