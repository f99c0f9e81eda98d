/*
 * Checks decoration prefabs as plain JSON, with no engine running. Each case names one prefab, and
 * the single test reads it through the helpers in content_files.h, then inspects its root object:
 * layer and tag, box collider, holder fields and the mesh on disk. Fatal checks come before the
 * reads that depend on them, so a missing component ends that case instead of being dereferenced.
 */
#include <gtest/gtest.h>

#include "content_files.h"

namespace salon::testing {
namespace {

struct ItemCase {
    // Serves as the file name under Accessories/, the expected accessoryName and the test's
    // suffix, so it must be unique and hold just letters, digits or underscores.
    const char* name;
    // At most one is set in the cases below; bows, clips and ties have both false.
    bool isHat, isGlasses;
};

class AccessoryItemTest : public ::testing::TestWithParam<ItemCase> {};

TEST_P(AccessoryItemTest, IsAPickableDecorationWithItsHolder) {
    const nlohmann::json prefab =
        ReadAssetJson(std::string("Accessories/") + GetParam().name + ".json");
    // An absent or malformed file comes back as a discarded value, which is not an object, so the
    // case stops here.
    ASSERT_TRUE(prefab.is_object() && prefab.contains("root"));
    const nlohmann::json& root = prefab["root"];
    EXPECT_EQ(root.value("layer", 0), 9) << "the box and the table pick items on layer 9";
    EXPECT_EQ(root.value("tag", ""), "Accessory") << "touches on items are not the customer's";
    const nlohmann::json* box = FindComponent(root, "BoxCollider");
    ASSERT_NE(box, nullptr);
    // A size that is not a three-element array becomes zero and fails both checks below.
    const glm::vec3 size = VecOf((*box)["fields"]["size"], glm::vec3(0.0f));
    EXPECT_GT(size.x, 0.05f);
    EXPECT_GT(size.y, 0.05f);

    const nlohmann::json* holder = FindComponent(root, "AccessoryHolder");
    ASSERT_NE(holder, nullptr);
    const nlohmann::json& fields = (*holder)["fields"];
    EXPECT_EQ(fields["accessoryName"], GetParam().name);
    EXPECT_EQ(fields["isHat"], GetParam().isHat);
    EXPECT_EQ(fields["isGlasses"], GetParam().isGlasses);
    // Strictly less: equal limits would leave no range to scale in.
    EXPECT_LT(fields["minAccessoryScale"].get<float>(), fields["maxAccessoryScale"].get<float>());

    const nlohmann::json* filter = FindComponent(root, "MeshFilter");
    ASSERT_NE(filter, nullptr);
    // The mesh field holds a path relative to the asset root, without its extension.
    EXPECT_TRUE(std::filesystem::exists(
        AssetPath((*filter)["fields"]["mesh"].get<std::string>() + ".mesh")));
}

INSTANTIATE_TEST_SUITE_P(
    Decorations, AccessoryItemTest,
    ::testing::Values(ItemCase{"PartyHat", true, false}, ItemCase{"Crown", true, false},
                      ItemCase{"StarGlasses", false, true}, ItemCase{"HeartGlasses", false, true},
                      ItemCase{"PinkBow", false, false}, ItemCase{"FlowerClip", false, false},
                      ItemCase{"ButterflyClip", false, false}, ItemCase{"BowTie", false, false},
                      ItemCase{"TopHat", true, false}, ItemCase{"CowboyHat", true, false},
                      ItemCase{"WizardHat", true, false}, ItemCase{"ChefHat", true, false},
                      ItemCase{"Beanie", true, false}, ItemCase{"FlowerCrown", true, false},
                      ItemCase{"Tiara", true, false}, ItemCase{"BunnyEars", true, false},
                      ItemCase{"Sunglasses", false, true}, ItemCase{"RoundGlasses", false, true},
                      ItemCase{"Mustache", false, false}, ItemCase{"ClownNose", false, false},
                      ItemCase{"BlueBow", false, false}, ItemCase{"Daisy", false, false},
                      ItemCase{"Sunflower", false, false}, ItemCase{"StarClip", false, false},
                      ItemCase{"HeartClip", false, false}, ItemCase{"RainbowClip", false, false},
                      ItemCase{"Strawberry", false, false}, ItemCase{"Duckie", false, false},
                      ItemCase{"RedTie", false, false}, ItemCase{"PearlNecklace", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace salon::testing
