#pragma once
// The tools that change a strand's length at its root (razor, shaver, growth bottle) on a
// customer of seven head strands 0.1 apart (roots at (0.1 k, 1, 0), 1.3 long along +y): the
// razor's scrape clips, the clipper's cutting clip and the hair-bit effect under the
// throw-away assets root, and looping sources for the shaver's motor and the bottle.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/game_object.h"
#include "engine/platform/engine_components.h"
#include "engine/tween/tween.h"
#include "game/audio/sound_manager.h"
#include "game/hair/hair.h"
#include "game/hair/hair_cutoff.h"
#include "game/tools/tool_stroke_fixture.h"

namespace salon::testing {

class HairLengthToolTest : public ToolStrokeTest {
  protected:
    static constexpr int kStrands = 7;

    void SetUp() override {
        ToolStrokeTest::SetUp();
        engine::Tween::Install(*eng);
        engine::RegisterEngineComponents();
        SoundManager::ResetForTests();
        for (const char* name : {"shave_action2", "razor_action_1", "razor_action_2",
                                 "razor_action_3", "razor_action_4"})
            WriteSilentClip(root / "Sounds" / (std::string(name) + ".wav"), 0.3f);
        std::filesystem::create_directories(root / "Particles");
        std::ofstream(root / "Particles" / "ShaveParticle.particles")
            << R"({"duration": 1.0, "loop": false, "bursts": [0, 4]})";
        engine::Resources::SetRoot(root);
        MakeLoop(sounds->razor);
        MakeLoop(sounds->grow);
        MakeCustomer(kStrands);
    }
    void TearDown() override {
        ToolStrokeTest::TearDown();
        SoundManager::ResetForTests();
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
};

}  // namespace salon::testing
