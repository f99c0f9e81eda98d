#pragma once
// A tool at work on a customer built in code: the effect objects and looping tool sounds a
// behaviour finds in the salon, then a holder whose start makes the behaviours (so they find
// them). Strands stand 0.1 apart from x = 0.
#include <filesystem>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/resources.h"
#include "engine/render/particle_system.h"
#include "game/audio/sound_fixture.h"
#include "game/salon/character_holder.h"
#include "game/salon_fixture.h"
#include "game/tools/tool_sounds.h"
#include "support/temp_folder.h"

namespace salon::testing {

class ToolStrokeTest : public SalonTest {
  protected:
    void SetUp() override {
        SalonTest::SetUp();
        std::filesystem::create_directories(root / "Sounds");
        WriteSilentClip(root / "Sounds" / "loop.wav", 1.0f);
        engine::Resources::SetRoot(root);
        sounds = engine::GameObject::Create("Sounds")->AddComponent<ToolSounds>();
    }
    void TearDown() override {
        SalonTest::TearDown();
        engine::Resources::Reset();
    }

    /// A particle effect on an object of that name, idle as in the salon.
    static engine::ParticleSystem* MakeEffect(const std::string& name) {
        auto* effect = engine::GameObject::Create(name)->AddComponent<engine::ParticleSystem>();
        effect->Stop();  // it played on awake
        return effect;
    }
    /// A looping source on "Sounds" as the tool sound field `field`.
    void MakeLoop(engine::Ref<engine::AudioSource>& field) {
        auto* source = sounds->gameObject()->AddComponent<engine::AudioSource>();
        source->SetClip(engine::Resources::Load<engine::AudioClip>("Sounds/loop"));
        source->loop = true;
        field = source;
    }
    /// The customer, once the effects and loops are in place.
    void MakeCustomer(int strands) {
        holder = MakeHolder(strands);
        Step();
    }

    engine::test::TempFolder folder;
    const std::filesystem::path root = folder.path();
    ToolSounds* sounds = nullptr;
    CharacterHolder* holder = nullptr;
};

}  // namespace salon::testing
