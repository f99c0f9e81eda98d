#pragma once
// A customer's strands side by side (salon_fixture.h) on the real assets (foam_fixture.h),
// with the tool sounds on "Sounds" holding the lather and dryer loops and the bubble holder,
// for the tools that foam and dry; BehaviourStrokeTest adds a started holder and the tool.
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/resources.h"
#include "game/audio/sound_fixture.h"
#include "game/hair/foam_fixture.h"
#include "game/salon_fixture.h"
#include "game/tools/tool_sounds.h"

namespace salon::testing {

class ToolStrokeTest : public SalonTest {
  protected:
    void SetUp() override {
        SalonTest::SetUp();
        UseFoamAssets(*eng);
        engine::GameObject::Create("BubbleParticlesHolder");
        sounds = engine::GameObject::Create("Sounds")->AddComponent<ToolSounds>();
        sounds->shampoo = LoopSource("Sounds/shampoo_loop");
        sounds->blowDry = LoopSource("Sounds/hairdry_loop");
    }
    void TearDown() override {
        SalonTest::TearDown();
        ForgetFoamAssets();
    }

    /// World position of control point `point` of strand k.
    static glm::vec3 WorldOf(const CharacterHolder* holder, int k, int point) {
        const Hair* hair = holder->hairs[k];
        return hair->transform()->TransformPoint(glm::vec3(hair->p[point], 0.0f));
    }

    ToolSounds* sounds = nullptr;

  private:
    engine::AudioSource* LoopSource(const char* clip) {
        auto* source = engine::GameObject::Create(clip)->AddComponent<engine::AudioSource>();
        source->SetClip(engine::Resources::Load<engine::AudioClip>(clip));
        source->loop = true;
        return source;
    }
};

/// `kStrands` strands 0.1 apart from x = 0, rooted at y = 1, in a started holder that `tool`
/// (initialized) works on. SceneBeforeHolder adds what the holder and the tool look up.
template <typename Behaviour, int kStrands>
class BehaviourStrokeTest : public ToolStrokeTest {
  protected:
    void SetUp() override {
        ToolStrokeTest::SetUp();
        SceneBeforeHolder();
        holder = MakeHolder(kStrands);
        holder->toolSounds = sounds;
        Step();
        tool.Initialize();
        tool.c = holder;
    }
    virtual void SceneBeforeHolder() {}

    CharacterHolder* holder = nullptr;
    Behaviour tool;
};

}  // namespace salon::testing
