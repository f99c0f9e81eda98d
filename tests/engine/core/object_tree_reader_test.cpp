// Trees a file can describe but no game needs: built to the limits, the rest left out with a
// warning, and never a stack or a memory run out.
#include "engine/core/object_tree_reader.h"

#include <gtest/gtest.h>

#include "asset_folder.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/scene_file.h"
#include "probe.h"

using namespace engine;
using namespace engine::test;

namespace {

// Feeds the object tree reader trees that go past its limits on depth and prefab instances, and
// checks both the size of what was built and the warning. The sizes are measured on the live
// transforms, so they tell what really exists and not what the reader counted.
int Levels(Transform& root) {
    int levels = 1;
    // Follows first children only, which is enough for the single chains measured here; a root
    // without children counts as 1.
    for (Transform* t = &root; t->childCount() > 0; t = t->GetChild(0)) ++levels;
    return levels;
}

int Objects(Transform& root) {
    int count = 1;
    for (int i = 0; i < root.childCount(); ++i) count += Objects(*root.GetChild(i));
    return count;
}

class ObjectTreeLimits : public CoreTest {
  protected:
    AssetFolder assets;
};

TEST_F(ObjectTreeLimits, ASceneNestedTwoHundredThousandDeepStopsAtTheDepthLimit) {
    constexpr int kLevels = 200000;
    std::string text = R"({"objects": [)";
    for (int i = 0; i < kLevels; ++i) text += R"({"name": "Level", "children": [)";
    // Each level opened an object and then an array, so each is closed with the array's bracket
    // first.
    for (int i = 0; i < kLevels; ++i) text += "]}";
    text += "]}";
    const auto document = nlohmann::json::parse(text);
    LogCapture log;
    ASSERT_TRUE(BuildSceneFromJson(document, eng.scenes().activeScene(), "Scenes/Deep.json"));
    // All levels share one name, so the count below matches the limit only if the topmost one is
    // found.
    GameObject* top = GameObject::Find("Level");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(Levels(*top->transform()), ObjectTreeReader::kMaxDepth);
    EXPECT_TRUE(log.Contains("nested more than 256 levels deep", LogLevel::Warning));
}

TEST_F(ObjectTreeLimits, APrefabHoldingItselfThreeTimesStopsAtTheInstanceLimit) {
    assets.Write("Props/Triple.json", R"({"root": {"name": "Triple", "children": [
        {"prefab": "Props/Triple"}, {"prefab": "Props/Triple"}, {"prefab": "Props/Triple"}]}})");
    LogCapture log;
    GameObject* root = Resources::Instantiate("Props/Triple");
    ASSERT_NE(root, nullptr);
    // Each instance adds one object, and the root asked for is not counted among them: 4096 nested
    // ones and the root make 4097.
    EXPECT_EQ(Objects(*root->transform()), ObjectTreeReader::kMaxPrefabInstances + 1);
    EXPECT_TRUE(log.Contains("more than 4096 prefab instances", LogLevel::Warning));
}

TEST_F(ObjectTreeLimits, APrefabNestedInsideTheDepthLimitCountsItsLevels) {
    // Two files each within the limit, one inside the other deeper than it.
    std::string chain = R"({"name": "Inner"})";
    // With a limit of 256 this wraps the innermost object 245 times, giving 246 levels. The 20
    // outer levels bring the total to 266, ten too many, though each file alone would pass.
    for (int i = 1; i < ObjectTreeReader::kMaxDepth - 10; ++i)
        chain = R"({"name": "Inner", "children": [)" + chain + "]}";
    assets.Write("Props/Chain.json", R"({"root": )" + chain + "}");
    std::string outer = R"({"prefab": "Props/Chain"})";
    for (int i = 0; i < 20; ++i) outer = R"({"name": "Outer", "children": [)" + outer + "]}";
    assets.Write("Props/Outer.json", R"({"root": )" + outer + "}");
    LogCapture log;
    GameObject* root = Resources::Instantiate("Props/Outer");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(Levels(*root->transform()), ObjectTreeReader::kMaxDepth);
    EXPECT_TRUE(log.Contains("nested more than", LogLevel::Warning));
}

}  // namespace
