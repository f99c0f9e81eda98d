/*
 * Supplies the engine, the files and the clock that street tests run on. A test first writes its
 * templates with WriteObject, then names them in MakeStreet, and lets time pass only through
 * Frames. The order matters: the spawner refers to templates by name, so their files have to be
 * there before the step that starts it. Templates go through disk and Resources, so loading is
 * exercised along with the spawner.
 */
#pragma once
// A street in code on a throw-away assets root: object templates under "OutdoorObjects/"
// written by the test (an OutdoorObject with a tinted "Body", optionally a looping sound and an
// "idle" clip), a spawner between x = -5 and x = 5, the null audio device and a fixed frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/animation_module.h"
#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/platform/engine_components.h"
#include "game/audio/sound_fixture.h"
#include "game/core/shared_game_state.h"
#include "game/surroundings/outdoor_objects.h"
#include "game/surroundings/surroundings_components.h"
#include "support/temp_folder.h"

namespace salon::testing {

// Derived fixtures that override SetUp call this one first, since it creates the engine and the
// folders they write into.
class StreetTest : public ::testing::Test {
  protected:
    static constexpr float kDt = 0.05f;
    static constexpr glm::vec3 kLeftEnd{-5.0f, 0.0f, 0.0f}, kRightEnd{5.0f, 0.0f, 0.0f};

    void SetUp() override {
        // Reset here as well as in TearDown, so a test neither inherits shared state nor leaves
        // any behind.
        SharedGameState::ResetForTests();
        engine::RegisterEngineComponents();
        RegisterSurroundingsComponents();
        eng = std::make_unique<engine::Engine>();
        engine::Audio::Install(*eng, engine::AudioDeviceKind::Null);
        engine::AnimationModule::Install(*eng);
        // A fixed seed, so that random choices drawn from this generator repeat from run to run.
        engine::Random::Current().Seed(3);
        std::filesystem::create_directories(root / "OutdoorObjects");
        std::filesystem::create_directories(root / "Sounds" / "OutdoorSounds");
        WriteSilentClip(root / "Sounds" / "OutdoorSounds" / "hum.wav", 1.0f);
        // Braces alone cannot express an empty array in nlohmann json, so json::array() spells out
        // the empty curve list.
        WriteFile("OutdoorObjects/idle.anim", {{"name", "idle"},
                                               {"length", 1.0},
                                               {"wrap", "loop"},
                                               {"curves", nlohmann::json::array()}});
    }
    void TearDown() override {
        // The engine goes first, while the resources and shared state its objects may use are
        // still there.
        eng.reset();
        engine::Resources::Reset();
        SharedGameState::ResetForTests();
    }

    // The parent folder must exist, as an ofstream does not create one. The temporary stream
    // closes at the end of its statement, so the file is complete before Resources is pointed at
    // the root.
    void WriteFile(const std::string& path, const nlohmann::json& document) {
        std::ofstream(root / path) << document.dump();
        engine::Resources::SetRoot(root);
    }
    /// "OutdoorObjects/<name>": speed, depths 1 (going left) and 2, an optional sound.
    void WriteObject(const std::string& name, float speed, const std::string& sound = "") {
        // Id 1 is what the "mesh" reference in the parent's fields below points to; the two
        // numbers must stay equal.
        const nlohmann::json body = {
            {"id", 1},
            {"name", "Body"},
            {"transform", {{"position", {0, 0, 0}}}},
            {"components",
             {{{"type", "MeshRenderer"}, {"fields", nlohmann::json::object()}},
              {{"type", "Animation"}, {"fields", {{"clips", {"OutdoorObjects/idle"}}}}}}}};
        // This local hides the fixture's `root` path for the rest of the method. WriteFile still
        // uses the path, as it is a separate method.
        const nlohmann::json root = {{"name", name},
                                     {"transform", {{"position", {0, 0, 0}}}},
                                     {"components",
                                      {{{"type", "OutdoorObject"},
                                        {"fields",
                                         {{"speed", speed},
                                          {"zOffsetLeft", 1.0},
                                          {"zOffsetRight", 2.0},
                                          {"soundClip", sound},
                                          {"mesh", {{"ref", 1}}}}}}}},
                                     {"children", {body}}};
        WriteFile("OutdoorObjects/" + name + ".json", {{"root", root}});
    }
    /// A spawner for these lanes; it starts with the next step.
    OutdoorObjects* MakeStreet(std::vector<std::string> cars, std::vector<std::string> pedestrians,
                               int most) {
        // The component is added before its fields are set, which works because nothing steps the
        // engine in between.
        auto* street = engine::GameObject::Create("Street")->AddComponent<OutdoorObjects>();
        street->maxNumberOfObjects = most;
        street->spawnPosition1 = kLeftEnd;
        street->spawnPosition2 = kRightEnd;
        street->cars = std::move(cars);
        street->pedestrians = std::move(pedestrians);
        return street;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng->Step(kDt);
    }

    engine::test::TempFolder folder;
    // Initialised from `folder`, so it has to be declared after it. `eng` comes last and is
    // therefore destroyed before the folder.
    const std::filesystem::path root = folder.path();
    std::unique_ptr<engine::Engine> eng;
};

}  // namespace salon::testing
