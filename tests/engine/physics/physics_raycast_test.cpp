/*
 * Casts rays through Physics at a set of colliders and checks which of them is reported. The
 * fixture lines boxes up on the ray, so a box's z alone decides its distance, and a test tells the
 * boxes apart by the pointers AddBox returns. The tests then narrow the choice by layer mask,
 * enabled and active state and maximum distance, and end with the call that returns all hits.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"

using namespace engine;

namespace {

// Boxes on the z axis, looked at from z = 10 along -z.
class PhysicsRaycast : public testing::Test {
  protected:
    // The front face of a box at z lies at z + 0.5, so the ray meets it after 9.5 - z. The layer
    // is a plain number here, whereas masks hold one bit per layer.
    BoxCollider* AddBox(const char* name, float z, int layer = 0) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetLocalPosition({0, 0, z});
        go->SetLayer(layer);
        return go->AddComponent<BoxCollider>();
    }
    bool Cast(RaycastHit& hit, int mask = Physics::kDefaultRaycastLayers,
              float maxDistance = 1e9f) {
        // Physics::Raycast takes the distance before the mask, the reverse of Cast. Swapped
        // arguments would still compile, as int and float convert into each other.
        return Physics::Raycast(Ray({0, 0, 10}, {0, 0, -1}), hit, maxDistance, mask);
    }

    Engine eng;
};

TEST_F(PhysicsRaycast, NearestColliderWinsWhateverTheCreationOrder) {
    AddBox("far", -3);
    // Created between the other two, so a cast that simply took the first or the last collider
    // would fail.
    BoxCollider* near = AddBox("near", 2);
    AddBox("middle", 0);

    RaycastHit hit;
    ASSERT_TRUE(Cast(hit));
    EXPECT_EQ(hit.collider, near);
    EXPECT_EQ(hit.transform(), near->transform());
    EXPECT_NEAR(hit.distance, 7.5f, 1e-4f);
    EXPECT_NEAR(hit.point.z, 2.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, 1.0f, 1e-4f);
}

TEST_F(PhysicsRaycast, DefaultMaskSkipsIgnoreRaycastLayerButAMaskCanAskForIt) {
    BoxCollider* ignored = AddBox("head", 2, Physics::kIgnoreRaycastLayer);
    BoxCollider* behind = AddBox("area", 0);

    RaycastHit hit;
    ASSERT_TRUE(Cast(hit));
    EXPECT_EQ(hit.collider, behind);
    ASSERT_TRUE(Cast(hit, Physics::kAllLayers));
    EXPECT_EQ(hit.collider, ignored);
}

TEST_F(PhysicsRaycast, MaskOfOneLayerSeesOnlyThatLayer) {
    AddBox("near", 2, 0);
    BoxCollider* handOver = AddBox("hand over", -1, 10);
    RaycastHit hit;
    // The mask has just the bit of layer 10, so the ray passes the nearer box on layer 0.
    ASSERT_TRUE(Cast(hit, 1 << 10));
    EXPECT_EQ(hit.collider, handOver);
    EXPECT_FALSE(Cast(hit, 1 << 9));
}

TEST_F(PhysicsRaycast, DisabledCollidersAndInactiveObjectsAreSkipped) {
    // The three boxes to be skipped all stand nearer than the live one, so any of them counted by
    // mistake would win.
    BoxCollider* disabled = AddBox("disabled", 3);
    BoxCollider* inactive = AddBox("inactive", 2);
    BoxCollider* underInactiveParent = AddBox("child", 1);
    BoxCollider* live = AddBox("live", 0);
    disabled->SetEnabled(false);
    inactive->gameObject()->SetActive(false);
    GameObject* parent = GameObject::Create("parent");
    underInactiveParent->transform()->SetParent(parent->transform());
    // The child itself stays active; it is skipped because of its parent.
    parent->SetActive(false);

    RaycastHit hit;
    ASSERT_TRUE(Cast(hit));
    EXPECT_EQ(hit.collider, live);
}

TEST_F(PhysicsRaycast, MaxDistanceLimitsTheCast) {
    AddBox("box", 0);
    RaycastHit hit;
    // The face is 9.5 away: a limit of 9 falls short and one of 10 reaches it.
    EXPECT_FALSE(Cast(hit, Physics::kDefaultRaycastLayers, 9.0f));
    EXPECT_TRUE(Cast(hit, Physics::kDefaultRaycastLayers, 10.0f));
}

TEST_F(PhysicsRaycast, PersistentSceneObjectsAreHitToo) {
    BoxCollider* kept = AddBox("kept", 0);
    // The collider is already in place when its object is made persistent, and the cast must still
    // find it.
    eng.scenes().DontDestroyOnLoad(kept->gameObject());
    RaycastHit hit;
    ASSERT_TRUE(Cast(hit));
    EXPECT_EQ(hit.collider, kept);
}

TEST_F(PhysicsRaycast, RaycastAllListsEveryHitNearestFirst) {
    BoxCollider* far = AddBox("far", -3);
    BoxCollider* near = AddBox("near", 2);
    GameObject* ball = GameObject::Create("ball");
    auto* sphere = ball->AddComponent<SphereCollider>();
    AddBox("ignored", 5, Physics::kIgnoreRaycastLayer);

    auto hits = Physics::RaycastAll(Ray({0, 0, 10}, {0, 0, -1}));
    // The box at z = 5 would come first, but the default mask leaves it out. The others were
    // created far, near, ball, so the expected order can't come from creation.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, near);
    EXPECT_EQ(hits[1].collider, sphere);
    EXPECT_EQ(hits[2].collider, far);
}

}  // namespace
