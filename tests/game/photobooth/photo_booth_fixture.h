#pragma once
// A photo booth built in code, drawn on a hidden GL window: a main camera at z = 10, the
// camera button "Camera" below the middle of the screen, the photo camera "CameraPhoto"
// drawing into a small texture, the printed photo "photobooth_photo" with a one-second
// "photo_slide", and the touch router "TouchHandler". Photos are saved to a pictures folder
// of the test's own (support/own_data_folder.cpp). A fixed 1/60 s frame.
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_module.h"
#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/platform/engine_components.h"
#include "engine/render/camera.h"
#include "engine/render/gl_context.h"
#include "engine/render/render_module.h"
#include "engine/render/render_texture.h"
#include "game/audio/sound_manager.h"
#include "game/core/shared_game_state.h"
#include "game/photobooth/camera_button.h"
#include "game/photobooth/flash.h"
#include "game/photobooth/photo_booth_photo.h"
#include "game/salon/touch_handler.h"
#include "support/saved_photos.h"

namespace salon::testing {

inline engine::GlContext* PhotoBoothGl() {
    static std::unique_ptr<engine::GlContext> context = engine::GlContext::Create(
        {.width = 64, .height = 64, .title = "photo booth", .hidden = true, .vsync = false});
    return context.get();
}

class PhotoBoothTest : public ::testing::Test {
  protected:
    static constexpr float kDt = 1.0f / 60.0f;
    static constexpr glm::vec3 kButtonAt{0.0f, -2.0f, 0.0f};
    static constexpr float kPhotoY = 2.0f;
    /// Frames from the photo's coming out past the end of its move window: a touch then
    /// sends it all the way.
    static constexpr int kPastMoveWindow = 120;

    void SetUp() override {
        engine::GlContext* gl = PhotoBoothGl();
        if (!gl) GTEST_SKIP() << "no OpenGL context can be made here";
        SharedGameState::ResetForTests();
        SoundManager::ResetForTests();
        engine::EngineConfig config;
        config.screen = {64, 64, 96.0f};
        eng = std::make_unique<engine::Engine>(config);
        eng->AddModule(std::make_unique<engine::RenderModule>(gl));
        engine::RegisterEngineComponents();
        engine::Resources::SetRoot(STRAND_ASSETS_DIR);
        engine::Audio::Install(*eng, engine::AudioDeviceKind::Null);
        input = &engine::Input::Install(*eng);
        engine::AnimationModule::Install(*eng);

        engine::GameObject* view = engine::GameObject::Create("MainCamera");
        view->SetTag("MainCamera");
        view->transform()->SetLocalPosition({0, 0, 10});
        view->AddComponent<engine::Camera>();

        engine::GameObject* photoCamera = engine::GameObject::Create("CameraPhoto");
        photoCamera->transform()->SetLocalPosition({0, 0, 5});
        auto* lens = photoCamera->AddComponent<engine::Camera>();
        lens->backgroundColor = {1.0f, 0.5f, 0.0f, 1.0f};
        lens->targetTexture = std::make_shared<engine::RenderTexture>(8, 8);

        engine::GameObject* photoObject = engine::GameObject::Create("photobooth_photo");
        photoObject->transform()->SetLocalPosition({0, kPhotoY, 0});
        engine::GameObject::Create("Print")->transform()->SetParent(photoObject->transform(),
                                                                    false);
        slide = photoObject->AddComponent<engine::Animation>();
        slide->playAutomatically = false;
        slide->AddClip(Clip("photo_slide", 1.0f));
        slide->AddClip(Clip("photo_idle", 0.05f));

        router = engine::GameObject::Create("TouchHandler")->AddComponent<TouchHandler>();

        engine::GameObject* camera = engine::GameObject::Create("Camera");
        camera->transform()->SetLocalPosition(kButtonAt);
        camera->AddComponent<engine::BoxCollider>()->size = glm::vec3(1.0f);
        button = camera->AddComponent<CameraButton>();
        Step(10);  // the button hears fingers after 0.1 s
    }
    void TearDown() override {
        eng.reset();
        engine::Resources::Reset();
        SoundManager::ResetForTests();
        SharedGameState::ResetForTests();
    }

    static std::shared_ptr<engine::AnimationClip> Clip(const char* name, float length) {
        return engine::AnimationClip::FromJson(
            std::string(R"({"name": ")") + name + R"(", "length": )" + std::to_string(length) +
            R"(, "curves": [{"path": "Print", "property": "localScale.x", "keys": [[0, 0], [)" +
            std::to_string(length) + ", 1]]}]}");
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) eng->Step(kDt);
    }
    /// Steps until `done` holds, at most `frames` frames; whether it held.
    template <typename Done>
    bool StepUntil(Done done, int frames = 600) {
        for (int i = 0; i < frames && !done(); ++i) Step();
        return done();
    }
    glm::vec2 Screen(glm::vec3 world) const {
        const glm::vec3 s = engine::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    void Touch(glm::vec2 at, int framesHeld = 1) {
        input->InjectFingerDown(0, at);
        Step(framesHeld);
        input->InjectFingerUp(0, at);
        Step();
    }
    void TapButton() { Touch(Screen(kButtonAt)); }
    /// A touch away from the button, as a child sending the photo away.
    void TouchScreen(int framesHeld = 1) { Touch(Screen({3.0f, 3.0f, 0.0f}), framesHeld); }

    Flash* flash() const { return button->GetComponent<Flash>(); }
    PhotoBoothPhoto* photo() const {
        return engine::GameObject::Find("photobooth_photo")->GetComponent<PhotoBoothPhoto>();
    }
    float photoY() const {
        return engine::GameObject::Find("photobooth_photo")->transform()->localPosition().y;
    }

    std::unique_ptr<engine::Engine> eng;
    engine::Input* input = nullptr;
    engine::Animation* slide = nullptr;
    TouchHandler* router = nullptr;
    CameraButton* button = nullptr;
};

}  // namespace salon::testing
