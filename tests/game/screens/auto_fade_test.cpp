/*
 * Tests the fade that covers the screen, changes scene and uncovers it again. LoadLevel starts it;
 * once the cover is full the scene switches to LoaderScene, which goes on to the level named in
 * the shared game state while the cover clears. The master volume goes down and up along with it.
 * The tests count frames exactly, so they depend on the fixture's fixed frame length.
 */
#include "game/screens/auto_fade.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/render/material.h"
#include "game/screens/fullscreen_quad.h"
#include "game/screens/screens_fixture.h"

using namespace salon;

namespace {

class AutoFadeTest : public salon::testing::ScreensTest {};

// With 1/16 s frames the 0.2 s fade-out covers in 4 steps and the 1.2 s fade-in clears in 20.
constexpr int kFramesToCover = 4;
// 1.2 / 0.0625 = 19.2 rounds up to 20 frames, as 0.2 / 0.0625 = 3.2 rounds up to 4 above.
constexpr int kFramesToClear = 20;

TEST_F(AutoFadeTest, CoversSilencesSwitchesThroughTheLoaderAndComesBack) {
    for (int soundEnabled : {0, 1}) {
        SCOPED_TRACE(soundEnabled);
        engine::Settings::SetInt("sound_enabled", soundEnabled);
        engine::Audio::SetMasterVolume(soundEnabled);
        ASSERT_TRUE(eng->scenes().LoadSceneNow("Start"));

        AutoFade::LoadLevel("Target");
        // Keeps the peak volume over the whole fade, so that with sound off even one audible frame
        // in the middle is caught.
        float loudest = -1.0f;
        for (int frame = 1; frame <= kFramesToCover; ++frame) {
            Frames(1);
            loudest = std::max(loudest, engine::Audio::masterVolume());
            EXPECT_EQ(SceneName(), frame < kFramesToCover ? "Start" : "LoaderScene") << frame;
        }
        EXPECT_FLOAT_EQ(Cover(), 1.0f);
        EXPECT_LE(engine::Audio::masterVolume(), 0.0f);
        EXPECT_EQ(SharedGameState::Instance().levelToLoad, "Target");
        // Stops one frame short of clear, so the cover must still be visible in all of these
        // frames.
        for (int frame = 1; frame < kFramesToClear; ++frame) {
            Frames(1);
            loudest = std::max(loudest, engine::Audio::masterVolume());
            EXPECT_GT(Cover(), 0.0f) << frame;
        }
        EXPECT_EQ(SceneName(), "Target");
        Frames(1);
        EXPECT_FLOAT_EQ(Cover(), 0.0f);
        EXPECT_FLOAT_EQ(engine::Audio::masterVolume(), static_cast<float>(soundEnabled));
        EXPECT_LE(loudest, soundEnabled == 0 ? 0.0f : 1.0f);
        // The overlay is still allowed in the frame that reaches opacity 0; it has to be gone one
        // frame later.
        Frames(1);
        EXPECT_TRUE(render->lastFrameOverlays().empty()) << "the fade is over";
    }
}

TEST_F(AutoFadeTest, DrawsWithACopyOfTheTransitionMaterialInTheFadeColour) {
    AutoFade::LoadLevel("", 0.2f, 1.2f, {1, 0, 0, 0.3f});
    Frames(1);
    ASSERT_EQ(render->lastFrameOverlays().size(), 1u);
    const engine::ScreenOverlay& cover = render->lastFrameOverlays()[0];
    // One frame gives 0.0625 / 0.2 = 0.3125, close to the 0.3 passed in but not equal to it.
    EXPECT_EQ(cover.color, engine::Color(1, 0, 0, 0.3125f)) << "opacity replaces the alpha";
    ASSERT_NE(cover.material, nullptr);
    EXPECT_EQ(cover.material, FullscreenQuad::m_Material);
    EXPECT_EQ(cover.material->shader->name, "Unlit/Overlay");
}

TEST_F(AutoFadeTest, AnEmptyNameFadesOutAndInWithoutAChange) {
    AutoFade::LoadLevel("");
    Frames(kFramesToCover);
    EXPECT_FLOAT_EQ(Cover(), 1.0f);
    Frames(kFramesToClear);
    EXPECT_FLOAT_EQ(Cover(), 0.0f);
    EXPECT_EQ(SceneName(), "Start");
    EXPECT_TRUE(SharedGameState::Instance().levelToLoad.empty());
    EXPECT_FLOAT_EQ(engine::Audio::masterVolume(), 1.0f);
}

TEST_F(AutoFadeTest, AVeryLongFrameCoversAndSwitchesAtOnce) {
    AutoFade::LoadLevel("Target");
    // 0.5 s is 2.5 times the fade-out, yet opacity stops at 1 and the time left over does not
    // start clearing the cover.
    Frames(1, 0.5f);
    EXPECT_FLOAT_EQ(Cover(), 1.0f);
    EXPECT_EQ(SceneName(), "LoaderScene");
}

TEST_F(AutoFadeTest, OneInstanceSurvivesTheSceneChangesAndKeepsTheName) {
    AutoFade::LoadLevel("Target");
    AutoFade* fade = AutoFade::Instance();
    Frames(kFramesToCover + kFramesToClear + 1);
    EXPECT_EQ(SceneName(), "Target");
    EXPECT_EQ(AutoFade::Instance(), fade);
    EXPECT_EQ(fade->levelName(), "Target");
    // Takes no level name, so the fade has to use the one stored by LoadLevel.
    fade->StartFade(0.2f, 1.2f, engine::Color::White());
    Frames(kFramesToCover);
    EXPECT_EQ(SceneName(), "LoaderScene") << "a later fade goes to the name kept";
}

TEST_F(AutoFadeTest, AMissingSceneIsLoggedAndTheLoaderStays) {
    engine::LogCapture log;
    AutoFade::LoadLevel("Nowhere");
    Frames(kFramesToCover + kFramesToClear + 1);
    EXPECT_EQ(SceneName(), "LoaderScene");
    EXPECT_TRUE(log.Contains("Nowhere", engine::LogLevel::Error));
}

}  // namespace
