/*
 * Asks box and sphere colliders directly for ray hits and world bounds, under different positions,
 * rotations, scales and parents. Box placements go through a table and one shared test, which
 * builds the object, casts the ray and compares distance, point and normal. The single tests after
 * it cover a scaled parent, bounds, the distance limit, switched-off colliders and spheres. Each
 * test sets up its own Engine before it creates any game object.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "support/expect_near.h"

using namespace engine;

namespace {

// A positive angle turns x towards y. glm::angleAxis takes radians, hence the conversion.
glm::quat AboutZ(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1));
}

// One box placement, one ray and the expected result. Center and size are in the box's local
// space, before the object's scale, rotation and position apply; the ray, distance and normal are
// in world space.
struct BoxCase {
    const char* name;
    glm::vec3 position;
    // Applies after the scale. A unit box stretched to 4 along x and turned 90 degrees reaches y =
    // 2, so a ray from y = 10 meets it after 8. It is then just 0.5 wide to either side in x, and
    // a ray at x = 1 passes by.
    glm::quat rotation;
    // A negative factor mirrors the box: -2 gives a half width of 1, so a ray from x = 10 hits
    // after 9 and the normal must still point outwards. A factor of 0 leaves a box with no volume,
    // which is never hit, even by a ray square to its face.
    glm::vec3 scale;
    // Moves the box within the object: a center at z = 2 puts the front face at 2.5, which a ray
    // from z = 10 reaches after 7.5.
    glm::vec3 center;
    glm::vec3 size;
    Ray ray;
    // The two fields below are read just for hits, so the misses fill them with zeros.
    bool hits;
    float distance;
    glm::vec3 normal;
};

class BoxRaycast : public testing::TestWithParam<BoxCase> {};

TEST_P(BoxRaycast, HitsWhereTheTransformedBoxIs) {
    const BoxCase& c = GetParam();
    Engine eng;
    GameObject* go = GameObject::Create("box");
    go->transform()->SetLocalPosition(c.position);
    go->transform()->SetLocalRotation(c.rotation);
    go->transform()->SetLocalScale(c.scale);
    auto* box = go->AddComponent<BoxCollider>();
    box->center = c.center;
    box->size = c.size;

    RaycastHit hit;
    // The limit of 100 lies far beyond the longest expected distance, 9.5, so it plays no part
    // here. The assertion ends the test on a wrong outcome, before the hit's fields are looked at.
    ASSERT_EQ(box->Raycast(c.ray, 100.0f, hit), c.hits);
    if (!c.hits) return;
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    // The expected point follows from the ray and the expected distance, so the table needn't hold
    // it: from z = 10, a distance of 9.5 gives z = 0.5, the front face.
    ExpectNear(hit.point, c.ray.GetPoint(c.distance));
    ExpectNear(hit.normal, c.normal);
    EXPECT_EQ(hit.collider, box);
}

// glm's quaternion constructor takes w first, so this is the identity rotation.
const glm::quat kNone{1, 0, 0, 0};

// The diagonal case works out like this: a box of size 2 turned by 45 degrees has a corner at x =
// 1.414, the root of 2. The face next to it follows x + y = 1.414, so at y = 0.2 it lies at x =
// 1.214, and a ray from x = 10 reaches it after about 8.786. A ray that starts inside a box counts
// as a miss, just like one pointing away.
INSTANTIATE_TEST_SUITE_P(Cases, BoxRaycast,
                         testing::Values(BoxCase{"unit_box_from_front",
                                                 {0, 0, 0},
                                                 kNone,
                                                 {1, 1, 1},
                                                 {0, 0, 0},
                                                 {1, 1, 1},
                                                 Ray({0, 0, 10}, {0, 0, -1}),
                                                 true,
                                                 9.5f,
                                                 {0, 0, 1}},
                                         BoxCase{"local_center_is_offset",
                                                 {0, 0, 0},
                                                 kNone,
                                                 {1, 1, 1},
                                                 {0, 0, 2},
                                                 {1, 1, 1},
                                                 Ray({0, 0, 10}, {0, 0, -1}),
                                                 true,
                                                 7.5f,
                                                 {0, 0, 1}},
                                         // Scaled 4x along local x and turned 90 degrees: the long
                                         // side now lies along y.
                                         BoxCase{"rotated_scaled_box_is_long_in_y",
                                                 {0, 0, 0},
                                                 AboutZ(90),
                                                 {4, 1, 1},
                                                 {0, 0, 0},
                                                 {1, 1, 1},
                                                 Ray({0, 10, 0}, {0, -1, 0}),
                                                 true,
                                                 8.0f,
                                                 {0, 1, 0}},
                                         BoxCase{"rotated_scaled_box_is_thin_in_x",
                                                 {0, 0, 0},
                                                 AboutZ(90),
                                                 {4, 1, 1},
                                                 {0, 0, 0},
                                                 {1, 1, 1},
                                                 Ray({1.0f, 0, 10}, {0, 0, -1}),
                                                 false,
                                                 0,
                                                 {}},
                                         BoxCase{"diagonal_hit_on_turned_box",
                                                 {0, 0, 0},
                                                 AboutZ(45),
                                                 {1, 1, 1},
                                                 {0, 0, 0},
                                                 {2, 2, 2},
                                                 Ray({10, 0.2f, 0}, {-1, 0, 0}),
                                                 true,
                                                 10.0f - (std::sqrt(2.0f) - 0.2f),
                                                 glm::normalize(glm::vec3(1, 1, 0))},
                                         BoxCase{"ray_pointing_away",
                                                 {0, 0, 0},
                                                 kNone,
                                                 {1, 1, 1},
                                                 {0, 0, 0},
                                                 {1, 1, 1},
                                                 Ray({0, 0, 10}, {0, 0, 1}),
                                                 false,
                                                 0,
                                                 {}},
                                         BoxCase{"ray_starting_inside",
                                                 {0, 0, 0},
                                                 kNone,
                                                 {1, 1, 1},
                                                 {0, 0, 0},
                                                 {1, 1, 1},
                                                 Ray({0, 0, 0}, {0, 0, -1}),
                                                 false,
                                                 0,
                                                 {}},
                                         BoxCase{"flat_box_has_no_inside",
                                                 {0, 0, 0},
                                                 kNone,
                                                 {1, 1, 0},
                                                 {0, 0, 0},
                                                 {1, 1, 1},
                                                 Ray({0, 0, 10}, {0, 0, -1}),
                                                 false,
                                                 0,
                                                 {}},
                                         BoxCase{"mirrored_box_normal_points_out",
                                                 {0, 0, 0},
                                                 kNone,
                                                 {-2, 1, 1},
                                                 {0, 0, 0},
                                                 {1, 1, 1},
                                                 Ray({10, 0, 0}, {-1, 0, 0}),
                                                 true,
                                                 9.0f,
                                                 {1, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BoxCollider, ChildOfScaledParentIsHitAtItsWorldSize) {
    Engine eng;
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetLocalScale({3, 3, 3});
    parent->transform()->SetLocalPosition({0, 0, -5});
    GameObject* child = GameObject::Create("child");
    // With false the child keeps its local pose and so takes on the parent's place and scale: a
    // box 3 units wide around z = -5.
    child->transform()->SetParent(parent->transform(), false);
    auto* box = child->AddComponent<BoxCollider>();

    RaycastHit hit;
    // The half width is 1.5, so x = 1.4 hits and x = 1.6 below misses. The front face lies at -5 +
    // 1.5 = -3.5.
    ASSERT_TRUE(box->Raycast(Ray({1.4f, 0, 10}, {0, 0, -1}), 100.0f, hit));
    EXPECT_NEAR(hit.point.z, -3.5f, 1e-4f);
    EXPECT_FALSE(box->Raycast(Ray({1.6f, 0, 10}, {0, 0, -1}), 100.0f, hit));
}

TEST(BoxCollider, WorldBoundsEncloseTheTurnedCorners) {
    Engine eng;
    GameObject* go = GameObject::Create("box");
    go->transform()->SetLocalPosition({1, 2, 3});
    go->transform()->SetLocalRotation(AboutZ(45));
    auto* box = go->AddComponent<BoxCollider>();
    box->size = {2, 2, 2};

    const Bounds b = box->bounds();
    ExpectNear(b.center, {1, 2, 3});
    // Extents are half sizes. The corner at 1,1 swings out to the root of 2 on x and y, while a
    // turn about z leaves the half depth at 1.
    ExpectNear(b.extents, {std::sqrt(2.0f), std::sqrt(2.0f), 1.0f});
}

TEST(Collider, MaxDistanceAndEnabledStateLimitTheHit) {
    Engine eng;
    GameObject* go = GameObject::Create("box");
    auto* box = go->AddComponent<BoxCollider>();
    const Ray ray({0, 0, 10}, {0, 0, -1});
    RaycastHit hit;

    EXPECT_FALSE(box->Raycast(ray, 9.4f, hit));
    // The front face is exactly 9.5 away, and a hit right at the limit still counts.
    EXPECT_TRUE(box->Raycast(ray, 9.5f, hit));
    box->SetEnabled(false);
    EXPECT_FALSE(box->Raycast(ray, 100.0f, hit));
    // Enabled again first, so that the miss below can come from the inactive object alone.
    box->SetEnabled(true);
    go->SetActive(false);
    EXPECT_FALSE(box->Raycast(ray, 100.0f, hit));
}

TEST(SphereCollider, RadiusGrowsWithTheLargestScaleAxis) {
    Engine eng;
    GameObject* go = GameObject::Create("ball");
    go->transform()->SetLocalPosition({0, 0, -2});
    go->transform()->SetLocalScale({1, 3, 0.5f});
    auto* sphere = go->AddComponent<SphereCollider>();
    sphere->radius = 0.5f;
    sphere->center = {0, 1, 0};  // local, so 3 units up in the world

    // The y scale of 3 is the largest, so the radius is 0.5 * 3 = 1.5. The smaller scales on x and
    // z don't flatten the ball, which the equal extents below confirm.
    EXPECT_FLOAT_EQ(sphere->worldRadius(), 1.5f);
    ExpectNear(sphere->bounds().center, {0, 3, -2});
    ExpectNear(sphere->bounds().extents, glm::vec3(1.5f));

    RaycastHit hit;
    ASSERT_TRUE(sphere->Raycast(Ray({0, 3, 10}, {0, 0, -1}), 100.0f, hit));
    // The near side of the ball lies at z = -2 + 1.5 = -0.5, which is 10.5 from the start at z =
    // 10.
    EXPECT_NEAR(hit.distance, 10.5f, 1e-4f);
    ExpectNear(hit.normal, {0, 0, 1});
    // Grazing just outside the scaled radius misses.
    EXPECT_FALSE(sphere->Raycast(Ray({1.51f, 3, 10}, {0, 0, -1}), 100.0f, hit));
    // From inside there is nothing to hit.
    EXPECT_FALSE(sphere->Raycast(Ray({0, 3, -2}, {0, 0, -1}), 100.0f, hit));
}

}  // namespace
