// The counts of game objects and components alive follow every way they are made and freed,
// and the component types come most numerous first.
#include "engine/core/live_objects.h"

#include <gtest/gtest.h>

#include "probe.h"
#include "test_components.h"

using namespace engine;
using namespace engine::test;

namespace {

class LiveObjectsTest : public CoreTest {
  protected:
    void SetUp() override {
        RegisterTestComponents();
        objects0 = LiveObjects::gameObjects();
        components0 = LiveObjects::components();
    }
    /// Objects and components alive since the test began.
    std::pair<long, long> Change() const {
        return {static_cast<long>(LiveObjects::gameObjects()) - static_cast<long>(objects0),
                static_cast<long>(LiveObjects::components()) - static_cast<long>(components0)};
    }
    std::size_t objects0 = 0, components0 = 0;
};

using Counts = std::pair<long, long>;

TEST_F(LiveObjectsTest, CountsFollowObjectsAndComponentsFromMadeToFreed) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(root->transform(), false);
    child->SetActive(false);  // inactive ones are alive all the same
    Marker* marker = child->AddComponent<Marker>();
    child->AddComponent<Holder>();
    EXPECT_EQ(Change(), Counts(2, 4)) << "two objects, each with its Transform";

    DestroyImmediate(marker);
    EXPECT_EQ(Change(), Counts(2, 3));

    // One added from its object's OnDestroy goes down with the object.
    AddProbe(root, "root")->onDestroy = [](Probe& p) { p.gameObject()->AddComponent<Marker>(); };
    EXPECT_EQ(Change(), Counts(2, 4));
    Destroy(root);
    EXPECT_EQ(Change(), Counts(2, 4)) << "a deferred destroy frees at the end of the update";
    Step();
    EXPECT_EQ(Change(), Counts(0, 0));
}

TEST_F(LiveObjectsTest, ComponentTypesComeMostNumerousFirstEqualCountsByName) {
    for (int i = 0; i < 3; ++i) GameObject::Create("Holder")->AddComponent<Holder>();
    GameObject* other = GameObject::Create("Other");
    other->AddComponent<Marker>();
    other->AddComponent<Marker>();
    AddProbe(other, "a");
    AddProbe(other, "b");
    const std::size_t transforms = LiveObjects::gameObjects();
    ASSERT_EQ(transforms, 4u) << "the engine made no objects of its own";

    // Unregistered types under their C++ name, as the state dump names them.
    using List = std::vector<ComponentTypeCount>;
    EXPECT_EQ(
        LiveObjects::MostNumerousComponents(10),
        (List{
            {"Transform", transforms}, {"Holder", 3}, {"Marker", 2}, {"engine::test::Probe", 2}}));
    EXPECT_EQ(LiveObjects::MostNumerousComponents(2),
              (List{{"Transform", transforms}, {"Holder", 3}}));

    DestroyImmediate(other);
    EXPECT_EQ(LiveObjects::MostNumerousComponents(10), (List{{"Holder", 3}, {"Transform", 3}}))
        << "types with none alive are left out";
}

}  // namespace
