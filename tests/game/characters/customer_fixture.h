#pragma once
// A customer model built in code for the character animation: an animation player with empty
// one-second clips under every name the animation asks for, the face parts it moves by name,
// a voice set "Characters/Anton_Sounds" whose requests show in its timeForPlayback, the
// engine's input, and a fixed frame of 1/64 s (exact in binary, so 96 frames are 1.5 s).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/anim/animation_module.h"
#include "engine/audio/audio.h"
#include "engine/core/component_registry.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "game/audio/sound_manager.h"
#include "game/characters/character_sounds.h"
#include "game/core/shared_game_state.h"
#include "support/clip_player.h"
#include "support/temp_folder.h"

namespace salon::testing {

class CustomerTest : public ::testing::Test {
  protected:
    static constexpr float kDt = 1.0f / 64.0f;
    static constexpr const char* kFaceParts[] = {"l_eyeball",  "r_eyeball",  "l_eyebrow",
                                                 "r_eyebrow",  "l_over_eye", "l_under_eye",
                                                 "r_over_eye", "r_under_eye"};

    void SetUp() override {
        SharedGameState::ResetForTests();
        SoundManager::ResetForTests();
        eng = std::make_unique<engine::Engine>();
        engine::Audio::Install(*eng, engine::AudioDeviceKind::Null);
        engine::Tween::Install(*eng);
        engine::AnimationModule::Install(*eng);
        input = &engine::Input::Install(*eng);
        engine::ComponentRegistry::Register<CharacterSounds>();
        WriteVoiceSet();
        engine::Resources::SetRoot(folder.path());
        engine::Random::Current().Seed(3);
    }
    void TearDown() override {
        eng.reset();
        SoundManager::ResetForTests();
        SharedGameState::ResetForTests();
        engine::Resources::Reset();
    }

    /// The model "Anton" with a player holding `clips` and, unless `withoutPart` names one,
    /// every face part below "head/face".
    engine::GameObject* MakeModel(std::initializer_list<const char*> clips,
                                  const std::string& withoutPart = "") {
        model = engine::GameObject::Create("Anton");
        player = PlayerWith(model, clips);
        engine::GameObject* head = Child(model, "head");
        engine::GameObject* face = Child(head, "face");
        for (const char* part : kFaceParts)
            if (part != withoutPart) Child(face, part);
        return model;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng->Step(kDt);
    }
    void FingerDown(glm::vec2 at = {10.0f, 10.0f}) {
        input->InjectFingerDown(0, at);
        Frames(1);
    }
    void FingerUp() {
        input->InjectFingerUp(0, input->pointerPosition());
        Frames(1);
    }
    bool Playing(const char* clip) const { return player->IsPlaying(clip); }

    engine::test::TempFolder folder;
    std::unique_ptr<engine::Engine> eng;
    engine::Input* input = nullptr;
    engine::GameObject* model = nullptr;
    engine::Animation* player = nullptr;

  private:
    static engine::GameObject* Child(engine::GameObject* parent, const char* name) {
        engine::GameObject* child = engine::GameObject::Create(name);
        child->transform()->SetParent(parent->transform(), false);
        return child;
    }
    void WriteVoiceSet() const {
        std::filesystem::create_directories(folder.path() / "Characters");
        std::ofstream(folder.path() / "Characters" / "Anton_Sounds.json")
            << R"({"root": {"name": "Anton_Sounds", "components": [
                   {"type": "CharacterSounds", "enabled": true, "fields": {}}]}})";
    }
};

}  // namespace salon::testing
