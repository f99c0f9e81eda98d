/*
 * Checks a character preview in its two phases, a single still render and the animation that
 * follows. SetUp builds a preview with RenderCharacter on it and a child camera with
 * RenderTextureCamera. startRender makes the character and holds its first pose, the camera
 * renders it in a later frame, and camera and character are then let go. PlayAnimation, called
 * after that, builds the character again and switches the camera on. Pose and sound wait for a
 * finished render, so the tests count frames closely.
 */
#include "game/screens/render_character.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/animation.h"
#include "engine/anim/animation_module.h"
#include "engine/anim/animation_state.h"
#include "engine/audio/audio.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/render_module.h"
#include "game/audio/sound_manager.h"
#include "game/content/generated_assets_fixture.h"
#include "game/salon/character_holder.h"
#include "game/screens/render_texture_camera.h"

namespace salon::testing {
namespace {

constexpr float kDt = 0.05f;
constexpr const char* kSound = "Sounds/character_sounds/anton_yay";

// The generated Anton in a preview whose camera renders headless: nothing is drawn, but the
// camera's render still counts.
class RenderCharacterTest : public OnGeneratedAssets<> {
  protected:
    void SetUp() override {
        OnGeneratedAssets::SetUp();
        // The sound manager is a shared instance that outlasts the engine. It is reset before
        // audio is installed and again after the engine has gone, so no source carries over
        // between tests.
        SoundManager::ResetForTests();
        engine::Audio::Install(*eng, engine::AudioDeviceKind::Null);
        engine::AnimationModule::Install(*eng);
        eng->AddModule(std::make_unique<engine::RenderModule>(nullptr));
        engine::GameObject* preview = engine::GameObject::Create("Preview");
        engine::GameObject* cameraObject = engine::GameObject::Create("PreviewCamera");
        cameraObject->transform()->SetParent(preview->transform(), false);
        camera = cameraObject->AddComponent<engine::Camera>();
        textureCamera = cameraObject->AddComponent<RenderTextureCamera>();
        render = preview->AddComponent<RenderCharacter>();
        render->characterName = "Anton";
        render->haircutName = "anton1";
        render->selectSoundName = kSound;
        render->renderCamera = camera;
        // The names, the sound and the camera are all set before the components see their first
        // frame.
        Frames(1);
    }
    void TearDown() override {
        eng.reset();
        SoundManager::ResetForTests();
        OnGeneratedAssets::TearDown();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng->Step(kDt);
    }
    bool SoundPlaying() const {
        // The sources are looked up by the last part of the path in kSound, without its folders.
        return SoundManager::SharedInstance().reusableAudioSources().IsSounding("anton_yay");
    }
    // Call this only while the preview has a character: it reads through render->character, which
    // is empty after the still render until PlayAnimation fills it again.
    engine::AnimationState* Select() const {
        return render->character->GetComponent<engine::Animation>()->GetState("select");
    }

    engine::Camera* camera = nullptr;
    RenderTextureCamera* textureCamera = nullptr;
    RenderCharacter* render = nullptr;
};

TEST_F(RenderCharacterTest, RendersTheHeldFirstPoseOnceAndThenLetsTheCameraAndCharacterGo) {
    render->startRender();
    ASSERT_TRUE(render->character);
    EXPECT_EQ(render->character->transform()->parent(), render->transform());
    EXPECT_FLOAT_EQ(Select()->speed, 0.0f);
    EXPECT_FALSE(render->didFinishRender());

    // The request comes after this frame has been drawn, so one frame asks, the second draws and
    // reports the end, and the third removes the character.
    Frames(1);
    EXPECT_TRUE(textureCamera->shouldRender) << "asked for at the end of the frame";
    EXPECT_FALSE(render->didFinishRender()) << "that frame was drawn before the ask";
    Frames(1);
    EXPECT_TRUE(render->didFinishRender());
    EXPECT_FALSE(camera->enabled());
    EXPECT_FALSE(camera->gameObject()->activeSelf());
    Frames(1);
    EXPECT_FALSE(render->character);
    EXPECT_FALSE(render->characterHolder);

    // The first render is over and its character gone, so a character here would mean that the
    // work had started again.
    render->startRender();
    EXPECT_FALSE(render->character) << "a preview renders once";
}

TEST_F(RenderCharacterTest, PlayAnimationSpeaksOnlyAfterTheFirstDrawnFrame) {
    render->startRender();
    // PlayAnimation is tested from the state after the still render, with the camera off and the
    // character let go or about to be.
    Frames(2);
    ASSERT_TRUE(render->didFinishRender());

    render->PlayAnimation();
    ASSERT_TRUE(render->character);
    EXPECT_TRUE(camera->enabled());
    EXPECT_TRUE(camera->gameObject()->activeSelf());
    // The mark left by the still render has to be cleared, or the wait for a newly drawn frame
    // would end at once and the sound would start early.
    EXPECT_FALSE(textureCamera->didFinishRender);
    Frames(1);
    EXPECT_TRUE(textureCamera->didFinishRender);
    EXPECT_FALSE(SoundPlaying()) << "0.1 s after the render";
    EXPECT_FLOAT_EQ(Select()->speed, 0.0f);
    // Three frames are 0.15 s, past the 0.1 s wait, so by now the sound has started and the pose
    // has been released.
    Frames(3);
    EXPECT_TRUE(SoundPlaying());
    EXPECT_FLOAT_EQ(Select()->speed, 1.0f);
}

TEST_F(RenderCharacterTest, AnEmptySelectSoundPlaysNothing) {
    render->selectSoundName.clear();
    render->startRender();
    Frames(2);
    ASSERT_TRUE(render->didFinishRender());
    render->PlayAnimation();
    Frames(4);
    EXPECT_FLOAT_EQ(Select()->speed, 1.0f);
    // No source was even created for the empty name, while the animation was released as usual.
    EXPECT_EQ(SoundManager::SharedInstance().reusableAudioSources().size(), 0u);
}

}  // namespace
}  // namespace salon::testing
