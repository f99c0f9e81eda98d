/*
 * Inspects the salon scene as json, together with the sounds, street objects and particle effects
 * it relies on, without running the game. The scene fixture registers the component types,
 * flattens the object trees into a map from name to placed nodes, and lets the tests look objects
 * up there. Several checks compare the scene with the component registry, so registration has to
 * come before them. The remaining suites read single asset files and need no scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "content_files.h"
#include "engine/audio/wav_file.h"
#include "engine/core/component_registry.h"
#include "engine/platform/engine_components.h"
#include "game/registry/game_components.h"

namespace salon::testing {
namespace {

class SalonSceneTest : public ::testing::Test {
  protected:
    // The registry has to be filled first, because tests ask it which types exist. A fatal failure
    // here keeps the test body from running on a scene that did not load.
    void SetUp() override {
        engine::RegisterEngineComponents();
        RegisterGameComponents();
        scene = ReadAssetJson("Scenes/Salon.json");
        ASSERT_TRUE(scene.is_object() && scene["objects"].is_array());
        for (const nlohmann::json& root : scene["objects"])
            ForEachNode(root, [this](const PlacedNode& n) {
                // Names may repeat, so each one keeps a list of its nodes; Only is the check for
                // names that must be unique.
                byName[n.node->value("name", "")].push_back(n);
            });
    }

    // A wrong count is reported without stopping. A name with no node then makes at() throw, which
    // ends the test, while a repeated name continues with its first node.
    const PlacedNode& Only(const std::string& name) {
        EXPECT_EQ(byName[name].size(), 1u) << name;
        return byName[name].at(0);
    }

    // Has to outlive the map below, whose nodes refer to their json through pointers.
    nlohmann::json scene;
    std::map<std::string, std::vector<PlacedNode>> byName;
};

TEST_F(SalonSceneTest, NamesEveryObjectTheGameLooksUp) {
    // The returned node is not needed here; calling Only is what checks that each name occurs
    // exactly once.
    for (const char* name : {"SetupScene", "UseToolCollider", "Sounds", "ScissorsTrailRenderer",
                             "BubbleParticlesHolder", "CurlSteamParticle", "SprayColorParticle"})
        Only(name);
    EXPECT_TRUE(FindComponent(*Only("SetupScene").node, "SetupScene"));
    EXPECT_TRUE(FindComponent(*Only("Sounds").node, "ToolSounds"));
    for (const char* effect : {"CurlSteamParticle", "SprayColorParticle"})
        EXPECT_TRUE(FindComponent(*Only(effect).node, "ParticleSystem")) << effect;
}

TEST_F(SalonSceneTest, MainCameraSitsOnThePositiveZSideLookingAlongMinusZ) {
    int cameras = 0;
    for (auto& [name, nodes] : byName)
        for (const PlacedNode& n : nodes) {
            if (n.node->value("tag", "") != "MainCamera") continue;
            ++cameras;
            ASSERT_TRUE(FindComponent(*n.node, "Camera"));
            // With w = 1 the world matrix applies its translation and gives a position. With w = 0
            // on the next line the translation drops out and only the direction is left.
            const glm::vec3 position = n.world * glm::vec4(0, 0, 0, 1);
            const glm::vec3 forward = n.world * glm::vec4(0, 0, -1, 0);
            EXPECT_GT(position.z, 0.0f);
            EXPECT_NEAR(forward.z, -1.0f, 1e-4f);
        }
    // The checks in the loop run only for nodes that carry the tag, so the count also guards
    // against a scene with no main camera.
    EXPECT_EQ(cameras, 1);
}

TEST_F(SalonSceneTest, ToolAreaColliderIsOnTheHandOverLayerBehindTheCustomer) {
    const PlacedNode& area = Only("UseToolCollider");
    EXPECT_EQ(area.node->value("layer", 0), 10);
    ASSERT_TRUE(FindComponent(*area.node, "BoxCollider"));
    // The limit applies to the world position, so moving a parent object can break it too.
    EXPECT_LT((area.world * glm::vec4(0, 0, 0, 1)).z, -0.6f);
}

TEST_F(SalonSceneTest, SetupSceneHoldsTheCameraHolderByReference) {
    const nlohmann::json& fields =
        (*FindComponent(*Only("SetupScene").node, "SetupScene"))["fields"];
    ASSERT_TRUE(fields["cameraHolder"].contains("ref"));
    // References are stored as node ids, so the target is found by searching the whole scene for
    // that id and not by name.
    const int id = fields["cameraHolder"]["ref"];
    bool found = false;
    for (auto& [name, nodes] : byName)
        for (const PlacedNode& n : nodes) found |= n.node->value("id", -1) == id;
    EXPECT_TRUE(found);
}

TEST_F(SalonSceneTest, NamesOnlyComponentTypesTheGameRegisters) {
    // Nodes without a component list count as having none. A component without a type is looked up
    // as an empty name.
    for (auto& [name, nodes] : byName)
        for (const PlacedNode& n : nodes)
            for (const nlohmann::json& c : n.node->value("components", nlohmann::json::array()))
                EXPECT_TRUE(engine::ComponentRegistry::IsRegistered(c.value("type", "")))
                    << c.value("type", "") << " on " << name;
}

// The clock's hands and the tinted outdoor parts are there from the start; the clock's own
// behaviour refers to them once the game has it.
TEST_F(SalonSceneTest, ClockHandsAndOutdoorMeshesAreReadyForTheClock) {
    const std::map<std::string, std::string> targets = {{"hoursArm", "HoursArm"},
                                                        {"minutesArm", "MinutesArm"},
                                                        {"outdoorWalls", "OutdoorWalls"},
                                                        {"outsideObjects", "OutsideObjects"},
                                                        {"outsideSign", "OutsideSign"}};
    const nlohmann::json* clock = FindComponent(*Only("Clock").node, "Clock");
    // Scene and registry must agree: the component is present exactly when its type is registered.
    // Adding or removing the type therefore means generating the scene to match.
    EXPECT_EQ(clock != nullptr, engine::ComponentRegistry::IsRegistered("Clock"));
    for (const auto& [field, name] : targets) {
        const PlacedNode& target = Only(name);
        // Fatal because the material check further down dereferences this same component.
        ASSERT_TRUE(FindComponent(*target.node, "MeshRenderer")) << name;
        if (clock) {
            EXPECT_EQ((*clock)["fields"][field]["ref"], target.node->value("id", -1)) << field;
        }
        // The prefix selects outdoorWalls, outsideObjects and outsideSign and leaves out the two
        // clock hands, which may keep the shared material.
        if (field.starts_with("out")) {
            EXPECT_NE((*FindComponent(*target.node, "MeshRenderer"))["fields"]["material"],
                      "Materials/VertexColorOpaque")
                << name << " needs a material of its own to take the time of day";
        }
    }
    if (clock) {
        EXPECT_EQ((*clock)["fields"]["colors"].size(), 8u);
    }
}

std::vector<std::string> StreetObjectNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(AssetPath("OutdoorObjects")))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    return names;
}

TEST_F(SalonSceneTest, StreetObjectsCarryTheirTintedPartAndSound) {
    const nlohmann::json* street = FindComponent(*Only("Street").node, "OutdoorObjects");
    EXPECT_EQ(street != nullptr, engine::ComponentRegistry::IsRegistered("OutdoorObjects"));
    // Without the street component every prefab in the folder is checked. With it, only the names
    // listed in its two lanes are, so a prefab in neither lane is skipped.
    std::vector<std::string> names = StreetObjectNames();
    if (street) {
        names.clear();
        for (const char* lane : {"cars", "pedestrians"})
            for (const auto& name : (*street)["fields"][lane]) names.push_back(name);
    }
    for (const std::string& name : names) {
        const nlohmann::json prefab = ReadAssetJson("OutdoorObjects/" + name + ".json");
        ASSERT_TRUE(prefab.is_object()) << name;
        const nlohmann::json* object = FindComponent(prefab["root"], "OutdoorObject");
        ASSERT_NE(object, nullptr) << name;
        bool meshFound = false;
        ForEachNode(prefab["root"], [&](const PlacedNode& n) {
            // The id match and the renderer must hold for the same node, so a reference to an
            // object without a MeshRenderer does not count.
            meshFound |= n.node->value("id", -1) == (*object)["fields"]["mesh"]["ref"] &&
                         FindComponent(*n.node, "MeshRenderer");
        });
        EXPECT_TRUE(meshFound) << name;
        const std::string sound = (*object)["fields"]["soundClip"];
        // An object may be silent, but a sound that is named must exist.
        if (!sound.empty()) {
            EXPECT_TRUE(
                std::filesystem::exists(AssetPath("Sounds/OutdoorSounds/" + sound + ".wav")));
        }
    }
    // Also keeps the test from passing when the lists are empty and the loop has checked nothing.
    EXPECT_GE(names.size(), 2u);
}

TEST_F(SalonSceneTest, RadioIsAButtonWithItsMusic) {
    const nlohmann::json& radio = *Only("Radio").node;
    EXPECT_EQ(radio.value("tag", ""), "GUI");
    EXPECT_TRUE(FindComponent(radio, "BoxCollider"));
    EXPECT_EQ(FindComponent(radio, "Radio") != nullptr,
              engine::ComponentRegistry::IsRegistered("Radio"));
    // Clips are stored as paths below the asset root without an extension, which is why it is
    // added before the file is looked up.
    const std::string clip = (*FindComponent(radio, "AudioSource"))["fields"]["clip"];
    EXPECT_TRUE(std::filesystem::exists(AssetPath(clip + ".wav"))) << clip;
}

TEST_F(SalonSceneTest, EverySoundSourceClipExistsAndDecodes) {
    int sources = 0;
    // Only direct children are visited, and each must have an AudioSource, so the final count is
    // also the number of children.
    for (const nlohmann::json& child : (*Only("Sounds").node)["children"]) {
        const nlohmann::json* source = FindComponent(child, "AudioSource");
        ASSERT_NE(source, nullptr);
        const std::string clip = (*source)["fields"]["clip"];
        std::string error;
        const auto bytes = ReadAssetBytes(clip + ".wav");
        const auto sound = engine::wav_file::Decode(bytes, error);
        ASSERT_TRUE(sound) << clip << ": " << error;
        EXPECT_GT(sound->samples.size(), 1000u) << clip;
        ++sources;
    }
    EXPECT_EQ(sources, 10);
}

class ToolSoundTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ToolSoundTest, IsAShortDecodableClip) {
    std::string error;
    const auto sound = engine::wav_file::Decode(
        ReadAssetBytes(std::string("Sounds/") + GetParam() + ".wav"), error);
    ASSERT_TRUE(sound) << error;
    EXPECT_EQ(sound->channels, 1);
    // Samples divided by frequency gives seconds because the clip has one channel: 22050 samples
    // at 44100 Hz last 0.5 s.
    const float seconds =
        static_cast<float>(sound->samples.size()) / static_cast<float>(sound->frequency);
    EXPECT_GT(seconds, 0.05f);
    EXPECT_LT(seconds, 1.5f);
}

INSTANTIATE_TEST_SUITE_P(GameSounds, ToolSoundTest,
                         ::testing::Values("comb_action_01", "comb_action_02", "comb_action_03",
                                           "scissors_action", "comb_select", "scissors_select",
                                           "razor_action_1", "towel_action_3", "shampoo_action2",
                                           "shampoo_bubble_05", "shave_action2", "customer_enters",
                                           "camera_action", "photobooth_background_action",
                                           "ui_button_pressed", "ui_startbutton_pressed",
                                           "shower_action3_2", "accessories/deco_take_1",
                                           "accessories/deco_drop_3"));

TEST(StartMusicTest, JingleIsATuneAndTheDrumLoopAWholeNumberOfBeats) {
    std::string error;
    const auto jingle = engine::wav_file::Decode(ReadAssetBytes("Sounds/qv4_jingle.wav"), error);
    const auto loop = engine::wav_file::Decode(ReadAssetBytes("Sounds/qv4_drumloop.wav"), error);
    ASSERT_TRUE(jingle && loop) << error;
    const float jingleSeconds =
        static_cast<float>(jingle->samples.size()) / static_cast<float>(jingle->frequency);
    const float loopSeconds =
        static_cast<float>(loop->samples.size()) / static_cast<float>(loop->frequency);
    EXPECT_GT(jingleSeconds, 3.0f);
    EXPECT_LT(jingleSeconds, 10.0f);
    // At 112 beats a minute one beat lasts about 0.536 s, so a loop of 16 beats would last about
    // 8.571 s. The tolerance of 0.01 beat is roughly 5 ms, which keeps the repeat from drifting
    // audibly off the beat.
    const float beats = loopSeconds / (60.0f / 112.0f);
    EXPECT_NEAR(beats, std::round(beats), 0.01f);
}

class ParticleEffectTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ParticleEffectTest, ReadsAsAOneShotEffectWithAnExistingTexture) {
    const nlohmann::json effect =
        ReadAssetJson(std::string("Particles/") + GetParam() + ".particles");
    ASSERT_TRUE(effect.is_object());
    const std::string texture = effect.value("texture", "");
    EXPECT_TRUE(std::filesystem::exists(AssetPath(texture + ".png"))) << texture;
    // The fallback is true here and on the next check, so an effect that leaves the field out
    // fails too.
    EXPECT_FALSE(effect.value("loop", true));
    EXPECT_FALSE(effect.value("playOnAwake", true)) << "the strand plays it once it is in place";
}

INSTANTIATE_TEST_SUITE_P(StrandEffects, ParticleEffectTest,
                         ::testing::Values("ShaveParticle", "DripDropFromHair",
                                           "ShampooBubbleParticle"));

}  // namespace
}  // namespace salon::testing
