#pragma once
// A customer of seven head strands 0.1 apart (roots at (0.1 k, 1, 0), 1.3 long along +y) in
// the hands of the holder's own tool behaviours, with the tool sounds on "Sounds": silent
// clips and the hair-bit effect under a throw-away assets root, and looping scene sources
// for the shaver's motor and the growth bottle.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/platform/engine_components.h"
#include "engine/tween/tween.h"
#include "game/audio/sound_fixture.h"
#include "game/audio/sound_manager.h"
#include "game/hair/hair.h"
#include "game/hair/hair_cutoff.h"
#include "game/salon/character_holder.h"
#include "game/salon_fixture.h"
#include "game/tools/tool_sounds.h"
#include "support/temp_folder.h"

namespace salon::testing {

class ToolStrokeTest : public SalonTest {
  protected:
    static constexpr int kStrands = 7;

    void SetUp() override {
        SalonTest::SetUp();
        engine::Tween::Install(*eng);
        SoundManager::ResetForTests();
        std::filesystem::create_directories(root / "Sounds");
        for (const char* name : {"shave_action2", "razor_action_1", "razor_action_2",
                                 "razor_action_3", "razor_action_4", "loop"})
            WriteSilentClip(root / "Sounds" / (std::string(name) + ".wav"), 0.3f);
        std::filesystem::create_directories(root / "Particles");
        std::ofstream(root / "Particles" / "ShaveParticle.particles")
            << R"({"duration": 1.0, "loop": false, "bursts": [0, 4]})";
        engine::RegisterEngineComponents();
        engine::Resources::SetRoot(root);
        engine::GameObject* go = engine::GameObject::Create("Sounds");
        sounds = go->AddComponent<ToolSounds>();
        for (auto* field : {&sounds->razor, &sounds->grow}) {
            auto* source = go->AddComponent<engine::AudioSource>();
            source->SetClip(engine::Resources::Load<engine::AudioClip>("Sounds/loop"));
            source->loop = true;
            *field = source;
        }
        holder = MakeHolder(kStrands);
        Step();  // the holder makes its behaviours and finds the sounds, which start
    }
    void TearDown() override {
        SalonTest::TearDown();
        SoundManager::ResetForTests();
        engine::Resources::Reset();
    }

    template <typename Behaviour>
    Behaviour* Tool(ActiveTool tool) const {
        return static_cast<Behaviour*>(holder->toolImplementations[tool].get());
    }
    Hair* Strand(int k) const { return holder->hairs[k]; }
    /// World position of control point `point` of strand k.
    glm::vec3 WorldOf(int k, int point) const {
        const Hair* hair = holder->hairs[k];
        return hair->transform()->TransformPoint(glm::vec3(hair->p[point], 0.0f));
    }
    static int PiecesInScene() {
        int pieces = 0;
        for (engine::GameObject* go : engine::SceneManager::Current().activeScene().rootObjects())
            pieces += go->GetComponent<HairCutoff>() != nullptr && !go->destroyRequested();
        return pieces;
    }
    static int SharedSoundsPlaying() {
        int playing = 0;
        for (const auto& source : SoundManager::SharedInstance().reusableAudioSources())
            playing += source->isPlaying();
        return playing;
    }
    static void StopSharedSounds() {
        for (const auto& source : SoundManager::SharedInstance().reusableAudioSources())
            source->Stop();
    }

    engine::test::TempFolder folder;
    const std::filesystem::path root = folder.path();
    ToolSounds* sounds = nullptr;
    CharacterHolder* holder = nullptr;
};

}  // namespace salon::testing
