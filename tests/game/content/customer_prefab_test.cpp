/*
 * Checks each customer's prefab and voice set against what the salon looks up by name or tag.
 * SetUp parses the prefab and indexes every object by name and by tag together with its world
 * matrix, and the tests then query those maps. They cover colliders, face parts, strands of hair
 * and beard, animation clips and voice sounds. Clips and sounds are followed to their own files,
 * so a broken reference fails here.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "content_files.h"
#include "engine/audio/wav_file.h"

namespace salon::testing {
namespace {

struct CustomerCase {
    // Picks both the prefab and its "_Sounds" companion, and names the test.
    const char* name;
    bool bearded;
};

class CustomerPrefabTest : public ::testing::TestWithParam<CustomerCase> {
  protected:
    void SetUp() override {
        prefab = ReadAssetJson(std::string("Characters/") + GetParam().name + ".json");
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on a
        // root.
        ASSERT_TRUE(prefab.is_object() && prefab.contains("root")) << GetParam().name;
        ForEachNode(prefab["root"], [this](const PlacedNode& n) {
            // Objects lacking a name or tag are gathered under the empty key. Each entry points
            // into prefab, so prefab must not change after this walk.
            byName[n.node->value("name", "")].push_back(n);
            byTag[n.node->value("tag", "")].push_back(n);
        });
    }

    nlohmann::json prefab;
    std::map<std::string, std::vector<PlacedNode>> byName;
    std::map<std::string, std::vector<PlacedNode>> byTag;
};

TEST_P(CustomerPrefabTest, HasTheCollidersTheSalonLooksUp) {
    for (const char* name : {"HeadCollider", "FaceCollider", "HatsCollider", "NeckCollider"}) {
        // operator[] adds an empty list for an unknown name, so a missing collider is reported as
        // a count of 0, and the fatal check guards the [0] below.
        ASSERT_EQ(byName[name].size(), 1u) << name;
        const nlohmann::json& node = *byName[name][0].node;
        EXPECT_TRUE(FindComponent(node, "BoxCollider") || FindComponent(node, "SphereCollider"))
            << name;
    }
    // The shower's downward ray from a finger point on z = 0 has to reach the head collider.
    const PlacedNode& head = byName["HeadCollider"][0];
    // The w of 1 makes this a point, so the matrix's translation applies and gives the object's
    // world origin.
    const glm::vec3 centre = head.world * glm::vec4(0, 0, 0, 1);
    const glm::vec3 size =
        VecOf((*FindComponent(*head.node, "BoxCollider"))["fields"]["size"], glm::vec3(0));
    // The box must straddle z = 0: a centre at 0.5 with a depth of 2 spans -0.5 to 1.5 and passes,
    // while a depth of 1 only touches 0 and fails.
    EXPECT_LT(centre.z - size.z / 2, 0.0f);
    EXPECT_GT(centre.z + size.z / 2, 0.0f);
}

TEST_P(CustomerPrefabTest, HasEveryFacePartTheAnimationMovesExactlyOnce) {
    for (const char* name : {"l_eyeball", "r_eyeball", "l_eyebrow", "r_eyebrow", "l_over_eye",
                             "l_under_eye", "r_over_eye", "r_under_eye", "face", "head"})
        EXPECT_EQ(byName[name].size(), 1u) << name;
}

TEST_P(CustomerPrefabTest, HasAFullHeadOfUniquelyNamedStrandsWithHairInfo) {
    const auto& strands = byTag["Hair1"];
    EXPECT_GE(strands.size(), 200u);
    EXPECT_LE(strands.size(), 400u);
    // Repeated names collapse here, so comparing its size with the strand count proves that names
    // are unique.
    std::set<std::string> names;
    int backHair = 0;
    for (const PlacedNode& n : strands) {
        const nlohmann::json* info = FindComponent(*n.node, "HairInfo");
        ASSERT_NE(info, nullptr) << n.node->value("name", "");
        for (const char* field :
             {"rootColor", "centerColor1", "centerColor2", "baseColor", "tipColor"}) {
            const nlohmann::json& c = (*info)["fields"][field];
            ASSERT_TRUE(c.is_array() && c.size() == 4) << field;
            // Colours are stored as four channels of 0 to 255, and each must be fully opaque.
            EXPECT_EQ(c[3].get<int>(), 255) << field;
        }
        // The flag adds as 0 or 1; a strand without the field counts as front hair.
        backHair += (*info)["fields"].value("isBackHair", false);
        EXPECT_TRUE(FindComponent(*n.node, "MeshRenderer")) << "strands need the hair material";
        names.insert(n.node->value("name", ""));
    }
    EXPECT_EQ(names.size(), strands.size());
    EXPECT_GT(backHair, 0);
    // Integer division rounds down: with 201 strands the limit is 100, so at most 99 may be back
    // hair.
    EXPECT_LT(backHair, static_cast<int>(strands.size()) / 2);
}

TEST_P(CustomerPrefabTest, StrandsGrowAlongLocalYAwayFromTheHead) {
    const glm::vec3 head = byName["head"][0].world * glm::vec4(0, 0, 0, 1);
    for (const char* tag : {"Hair1", "Beard1", "Mustache"}) {
        for (const PlacedNode& n : byTag[tag]) {
            const glm::vec3 root = n.world * glm::vec4(0, 0, 0, 1);
            // The w of 0 makes this a direction, free of translation; normalizing removes any
            // scale, so the z tolerance means the same for every strand.
            const glm::vec3 along = glm::normalize(glm::vec3(n.world * glm::vec4(0, 1, 0, 0)));
            // Flat strands turn about z only; +y points out of the head, never into it.
            EXPECT_NEAR(along.z, 0.0f, 1e-4f);
            // A positive dot product means less than 90 degrees between the strand and the line
            // from the head to its root. With the head at (0, 1) and a root at (0, 3), a strand
            // along (0, 1) gives 2, and one pointing down gives -2.
            EXPECT_GT(glm::dot(glm::vec2(along), glm::vec2(root - head)), 0.0f)
                << n.node->value("name", "");
        }
    }
}

TEST_P(CustomerPrefabTest, HasBeardAndMustacheOnlyWhenBearded) {
    // Comparing for equality tests both directions: a bearded customer without a beard fails, and
    // so does a beardless one with a beard.
    EXPECT_EQ(!byTag["Beard1"].empty(), GetParam().bearded);
    EXPECT_EQ(!byTag["Mustache"].empty(), GetParam().bearded);
    for (const char* tag : {"Beard1", "Mustache"})
        for (const PlacedNode& n : byTag[tag]) EXPECT_TRUE(FindComponent(*n.node, "HairInfo"));
}

// Path of child names below the root, or null.
const nlohmann::json* ChildAtPath(const nlohmann::json& root, const std::string& path) {
    const nlohmann::json* node = &root;
    std::size_t start = 0;
    // For "head/face" the first pass takes "head" and moves start to 5, the second takes "face"
    // and moves it to 10, past the length of 9, which ends the loop. An empty path skips the loop
    // and yields the root itself.
    while (!path.empty() && start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string name = path.substr(start, end - start);
        const nlohmann::json* next = nullptr;
        if (node->contains("children"))
            for (const nlohmann::json& child : (*node)["children"])
                if (child.value("name", "") == name) next = &child;
        if (!next) return nullptr;
        node = next;
        start = end + 1;
    }
    return node;
}

TEST_P(CustomerPrefabTest, PlaysEveryClipTheCharacterAnimationAsksForOnPartsThatExist) {
    const nlohmann::json* player = FindComponent(prefab["root"], "Animation");
    ASSERT_NE(player, nullptr);
    std::set<std::string> names;
    for (const auto& path : (*player)["fields"]["clips"]) {
        const nlohmann::json clip = ReadAssetJson(path.get<std::string>() + ".anim");
        ASSERT_TRUE(clip.is_object()) << path;
        // Clips are collected by the name stored inside them, not by file name, and the required
        // list below is checked against those names.
        names.insert(clip.value("name", ""));
        // A curve's path starts below the prefab's root, so each one must lead to an object there.
        for (const auto& curve : clip["curves"])
            EXPECT_NE(ChildAtPath(prefab["root"], curve["path"]), nullptr)
                << path << ": " << curve["path"];
    }
    for (const char* name : {"enter", "idle1", "blink", "reaction1", "blowdry", "razor_start",
                             "razor", "shower_start", "shower", "style_start", "style",
                             "face_spray_start", "face_spray", "photo_faces", "select"})
        EXPECT_TRUE(names.count(name)) << name;
    EXPECT_TRUE((*player)["fields"]["clip"].get<std::string>().ends_with("/enter"));
}

TEST_P(CustomerPrefabTest, VoiceSetSpeaksOnlyAnimationsThatAskForAVoiceWithClipsThatExist) {
    const nlohmann::json set =
        ReadAssetJson(std::string("Characters/") + GetParam().name + "_Sounds.json");
    ASSERT_TRUE(set.is_object() && set.contains("root"));
    const nlohmann::json* sounds = FindComponent(set["root"], "CharacterSounds");
    ASSERT_NE(sounds, nullptr);
    // Just these animations may carry a voice; an entry for any other one fails below.
    const std::set<std::string> voiced = {"enter",           "blink",        "reaction1",
                                          "razor_start",     "shower_start", "style_start",
                                          "face_spray_start"};
    std::set<std::string> spoken;
    for (const nlohmann::json& entry : (*sounds)["fields"]["soundInformation"]) {
        const std::string animation = entry["animationName"];
        EXPECT_TRUE(voiced.count(animation)) << animation;
        spoken.insert(animation);
        EXPECT_GE(entry["delay"].get<float>(), 0.0f);
        std::string error;
        // Decoding the whole file, not merely finding it, also catches a sound with damaged
        // contents.
        const auto clip =
            engine::wav_file::Decode(ReadAssetBytes("Sounds/character_sounds/" +
                                                    entry["soundName"].get<std::string>() + ".wav"),
                                     error);
        EXPECT_TRUE(clip) << entry["soundName"] << ": " << error;
    }
    // Of the voiced animations, only the greeting is required; the others may stay silent.
    EXPECT_TRUE(spoken.count("enter"));
}

// A new customer needs a case here to be covered, with the bearded flag matching the prefab.
INSTANTIATE_TEST_SUITE_P(Customers, CustomerPrefabTest,
                         ::testing::Values(CustomerCase{"Anton", false},
                                           CustomerCase{"Bruno", true}, CustomerCase{"Mia", false},
                                           CustomerCase{"Zuri", false}, CustomerCase{"Rosa", false},
                                           CustomerCase{"Kenji", false}, CustomerCase{"Otto", true},
                                           CustomerCase{"Leo", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace salon::testing
