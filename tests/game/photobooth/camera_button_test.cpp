/*
 * Runs the photo booth's whole round through touches: a tap on the button brings a Flash, then the
 * photo slides out, and a later touch sends it away and lets the dimming go. The button, the
 * flash, the photo and the touch router are checked together, since each holds the others back at
 * some stage. Time is counted in frames of 1/60 s, so the step counts depend on the clip length
 * and on the photo's move window.
 */
#include "game/photobooth/camera_button.h"

#include "engine/core/settings.h"
#include "game/photobooth/photo_booth_fixture.h"

namespace salon::testing {
namespace {

TEST_F(PhotoBoothTest, TwoTapsWithinSixtyFramesTakeOnePhoto) {
    TapButton();
    Step(30);
    TapButton();
    ASSERT_TRUE(StepUntil([&] { return photo() != nullptr; }));
    Step(kPastMoveWindow);
    TouchScreen();
    // Waiting until both are gone leaves time for a second photo to be saved, if the second tap
    // had been taken.
    ASSERT_TRUE(StepUntil([&] { return !photo() && !flash(); }));
    EXPECT_EQ(engine::test::SavedPhotos(), 1);
}

struct CameraMove {
    float distance;
    bool takesPhoto;
};

class PhotoBoothCameraMove : public PhotoBoothTest,
                             public ::testing::WithParamInterface<CameraMove> {};

TEST_P(PhotoBoothCameraMove, ATapCountsOnlyWhileTheViewStaysPut) {
    const glm::vec2 at = Screen(kButtonAt);
    input->InjectFingerDown(0, at);
    Step();
    // Only x changes from the fixture's camera position, between finger down and finger up. The
    // shift is far smaller than the button's half width of 0.5, so the finger is still over the
    // button and a refusal comes from the movement itself.
    engine::Camera::main()->transform()->SetLocalPosition({GetParam().distance, 0.0f, 10.0f});
    input->InjectFingerUp(0, at);
    Step();
    EXPECT_EQ(flash() != nullptr, GetParam().takesPhoto);
}

INSTANTIATE_TEST_SUITE_P(Moves, PhotoBoothCameraMove,
                         ::testing::Values(CameraMove{0.04f, true}, CameraMove{0.06f, false}));

TEST_F(PhotoBoothTest, ATouchSendsThePhotoAwayOnlyOnceItHasSlidOut) {
    TapButton();
    EXPECT_TRUE(router->disableTouch);
    ASSERT_TRUE(StepUntil([&] { return photo() != nullptr; }));
    Step(10);
    // 10 frames and then 21 for this touch make 31 of the slide's 60, so the photo is about half
    // way out.
    TouchScreen(20);  // held while the photo is still sliding
    ASSERT_LT(slide->GetState("photo_slide")->normalizedTime(), PhotoBoothPhoto::kSlideDone);
    EXPECT_FALSE(photo()->isAnimating);
    EXPECT_TRUE(flash()->keepBlack);

    // With the 31 frames already gone this makes 119, about 1.98 s: past both the one-second slide
    // and the 1.9 s window.
    Step(kPastMoveWindow - 32);
    ASSERT_TRUE(photo()->didFinishAnimation);
    input->InjectFingerDown(0, Screen({3.0f, 3.0f, 0.0f}));
    Step();
    EXPECT_TRUE(photo()->isAnimating);
    EXPECT_FALSE(flash()->keepBlack);
    input->InjectFingerUp(0, Screen({3.0f, 3.0f, 0.0f}));

    ASSERT_TRUE(StepUntil([&] { return photo() == nullptr; }));
    EXPECT_FLOAT_EQ(photoY(), kPhotoY);  // back in its place
    EXPECT_TRUE(slide->IsPlaying("photo_idle"));
    EXPECT_FALSE(router->disableTouch);
}

TEST_F(PhotoBoothTest, TheMoveAwayEndsWithItsWindowAndTheNextTouchStartsItAgain) {
    TapButton();
    ASSERT_TRUE(StepUntil([&] { return photo() != nullptr; }));
    Step(95);  // past the slide, short of the 1.9 s window
    ASSERT_TRUE(photo()->didFinishAnimation);
    TouchScreen();
    EXPECT_TRUE(photo()->isAnimating);
    // 95 frames, 2 for the touch and these 18 make 115, or about 1.92 s, just over the window's
    // 114 frames.
    Step(18);  // the window ends before the photo has gone
    ASSERT_NE(photo(), nullptr);
    EXPECT_FALSE(photo()->isAnimating);
    const float stoppedAt = photoY();
    EXPECT_LT(stoppedAt, kPhotoY);
    EXPECT_GT(stoppedAt, PhotoBoothPhoto::kAwayY + PhotoBoothPhoto::kArrived);
    Step(30);
    EXPECT_FLOAT_EQ(photoY(), stoppedAt);

    TouchScreen();
    EXPECT_TRUE(StepUntil([&] { return photo() == nullptr; }));
}

struct SaveSetting {
    int value;
    int photosSaved;
};

class PhotoBoothSaving : public PhotoBoothTest,
                         public ::testing::WithParamInterface<SaveSetting> {};

TEST_P(PhotoBoothSaving, ThePhotoIsShownAndSavedOnlyWhenSavingIsOn) {
    // Set after the fixture is built, so the value has to be read no earlier than the tap. The
    // photo comes out with either value; only the saved count differs.
    engine::Settings::SetInt("save_snapshots_enabled", GetParam().value);
    TapButton();
    EXPECT_TRUE(StepUntil([&] { return photo() != nullptr; }));
    EXPECT_EQ(engine::test::SavedPhotos(), GetParam().photosSaved);
}

INSTANTIATE_TEST_SUITE_P(Settings, PhotoBoothSaving,
                         ::testing::Values(SaveSetting{1, 1}, SaveSetting{0, 0}));

TEST_F(PhotoBoothTest, NoNewPhotoUntilTheDimmingHasGoneAndThePhotoIsBack) {
    TapButton();
    ASSERT_TRUE(StepUntil([&] { return photo() != nullptr; }));
    Step(kPastMoveWindow);
    TouchScreen();
    // Each probe is a fresh press as far as the frame spacing goes: only the photo and the
    // dimming hold it back.
    auto probe = [&] {
        // Makes the last press look long past, so the sixty-frame rule cannot be what refuses this
        // one.
        button->lastFrame = -1000;
        // A Flash may still be there from the last photo, so a press counts as taken only when the
        // pointer changes.
        Flash* before = flash();
        TapButton();
        return flash() != before;
    };
    Step(5);
    ASSERT_TRUE(flash() && photo());
    EXPECT_FALSE(probe());
    ASSERT_TRUE(StepUntil([&] { return !flash(); }));
    ASSERT_NE(photo(), nullptr);  // the dimming goes first
    EXPECT_FALSE(probe());
    ASSERT_TRUE(StepUntil([&] { return !photo(); }));
    EXPECT_TRUE(probe());
}

}  // namespace
}  // namespace salon::testing
