/*
 * Steps the start scene's opening cover in frames of 1/16 s and reads its opacity together with
 * the state of its music. SetUp stops right after the first covered frame, so each test counts
 * from there. While keepFlash is true the cover stays white; the tests clear it by hand and then
 * count frames until the fade begins.
 */
#include "game/screens/fade_in_start_scene.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "game/audio/ambient_music.h"
#include "game/screens/screens_fixture.h"

using namespace salon;

namespace {

class FadeInStartSceneTest : public salon::testing::ScreensTest {
  protected:
    void SetUp() override {
        salon::testing::ScreensTest::SetUp();
        fade = engine::GameObject::Create("FadeInStartScene")->AddComponent<FadeInStartScene>();
        Frames(1);
        ASSERT_FLOAT_EQ(Cover(), 1.0f);
        music = fade->GetComponent<AmbientMusic>();
        ASSERT_NE(music, nullptr);
    }
    /// Frames from now on that are still covered white.
    int WhiteFrames() {
        int white = 0;
        // The loop ends once a frame that is no longer white has been drawn, so the caller can
        // check that frame's opacity at once. The limit of 1000 ends the count if the cover never
        // lifts.
        for (Frames(1); Cover() == 1.0f && white < 1000; Frames(1)) ++white;
        return white;
    }
    bool MusicPlays() const { return music->jingle && music->jingle->isPlaying(); }

    FadeInStartScene* fade = nullptr;
    AmbientMusic* music = nullptr;
};

TEST_F(FadeInStartSceneTest, StaysWhiteForHalfASecondEvenWhenThePhotosAreReadyAtOnce) {
    fade->keepFlash = false;
    EXPECT_EQ(WhiteFrames(), 8);  // the first covered frame does not count towards the 0.5 s
}

TEST_F(FadeInStartSceneTest, StaysWhiteWhileThePhotosRenderThenFadesWithTheMusicHalfWay) {
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        ASSERT_FLOAT_EQ(Cover(), 1.0f) << frame;
    }
    EXPECT_FALSE(MusicPlays());
    fade->keepFlash = false;
    EXPECT_EQ(WhiteFrames(), 1);
    EXPECT_FLOAT_EQ(Cover(), 15.0f / 16.0f) << "the first frame of the one-second fade";
    // The fade loses 1/16 a frame: these seven bring the cover to 8/16, where the music is still
    // silent, and the next one, at 7/16, starts it.
    Frames(7);
    EXPECT_FALSE(MusicPlays()) << "at exactly half-way";
    Frames(1);
    EXPECT_TRUE(fade->didInitializeSound);
    EXPECT_TRUE(MusicPlays());
    Frames(7);
    EXPECT_FLOAT_EQ(Cover(), 0.0f);
    Frames(1);
    EXPECT_TRUE(render->lastFrameOverlays().empty());

    fade->StartFade();
    Frames(1);
    EXPECT_FLOAT_EQ(Cover(), 1.0f) << "covered again";
    EXPECT_EQ(render->lastFrameOverlays().size(), 1u);
}

}  // namespace
