// Local and world placement, re-parenting and conversions.
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/epsilon.hpp>
#include <set>

#include "engine/core/log.h"
#include "probe.h"
#include "support/expect_near.h"

using namespace engine;
using namespace engine::test;

namespace {

constexpr float kEps = 1e-4f;

// Same rotation, whatever the sign of the quaternion.
void ExpectSameRotation(const glm::quat& a, const glm::quat& b, const char* what) {
    // A unit quaternion and its negative describe the same turn, and their dot product is -1, so
    // the sign is dropped. Turns that differ by 90 degrees would give about 0.707.
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, kEps) << what;
}

// The numbers are chosen so that parent and child both matter: parent at x 10, turned 90 degrees
// about z and scaled by 2, child one unit along the parent's x and turned 30 degrees more.
class TransformTest : public CoreTest {
  protected:
    // A parent turned, scaled and moved, with a child placed inside it.
    void SetUp() override {
        parent = GameObject::Create("parent")->transform();
        parent->SetLocalPosition({10, 0, 0});
        parent->SetLocalEulerAngles({0, 0, 90});
        parent->SetLocalScale(glm::vec3(2));
        child = GameObject::Create("child")->transform();
        // With false the child does not make up for the parent's placement, so its local values
        // start out plain.
        child->SetParent(parent, false);
        child->SetLocalPosition({1, 0, 0});
        child->SetLocalEulerAngles({0, 0, 30});
    }
    Transform* parent = nullptr;
    Transform* child = nullptr;
};

// Whatever may change a transform's place changes its version and its parent's children's,
// each time to a value not seen before; reading changes neither.
TEST_F(TransformTest, EveryChangeOfPlaceOrParentTakesNewVersions) {
    Transform* other = GameObject::Create("other")->transform();
    // Each entry names a change and applies it to the child. They run in this order on the same
    // child, so a later one starts from where the earlier ones left it. The last writes back the
    // position it just read and must still count as a change.
    const struct {
        const char* change;
        std::function<void()> apply;
    } cases[] = {
        {"local position",
         [&] {
             child->SetLocalPosition({3, 0, 0});
         }},
        {"local rotation", [&] { child->SetLocalRotation(glm::quat(0.0f, 0.0f, 0.0f, 1.0f)); }},
        {"local scale", [&] { child->SetLocalScale(glm::vec3(3)); }},
        {"world position",
         [&] {
             child->SetPosition({1, 2, 3});
         }},
        {"world rotation", [&] { child->SetRotation(glm::quat(0.0f, 1.0f, 0.0f, 0.0f)); }},
        {"local angles",
         [&] {
             child->SetLocalEulerAngles({0, 0, 45});
         }},
        {"world angles",
         [&] {
             child->SetEulerAngles({0, 0, 60});
         }},
        {"a turn", [&] { child->RotateZ(10); }},
        {"the same value again", [&] { child->SetLocalPosition(child->localPosition()); }},
    };
    // One set holds both kinds of version, from the start values on. insert gives false for a
    // number it has already seen, so a version that stands still, returns to an old value or
    // equals one of the other kind fails.
    std::set<std::uint64_t> seen{child->version(), parent->childrenVersion()};
    for (const auto& c : cases) {
        c.apply();
        EXPECT_TRUE(seen.insert(child->version()).second) << c.change;
        EXPECT_TRUE(seen.insert(parent->childrenVersion()).second) << c.change;
    }
    // World position and matrix may be worked out on demand, but asking for them must not look
    // like a change to whoever compares versions.
    const std::uint64_t version = child->version(), children = parent->childrenVersion();
    (void)child->position();
    (void)child->localToWorldMatrix();
    EXPECT_EQ(child->version(), version);
    EXPECT_EQ(parent->childrenVersion(), children);

    // Moved to another parent: the child, the parent it left and the one it joined.
    const std::uint64_t otherChildren = other->childrenVersion();
    child->SetParent(other);
    EXPECT_NE(child->version(), version);
    EXPECT_NE(parent->childrenVersion(), children);
    EXPECT_NE(other->childrenVersion(), otherChildren);
    // A child that goes.
    const std::uint64_t before = other->childrenVersion();
    // The child pointer must not be used after this; what is left to check is the former parent's
    // children version.
    DestroyImmediate(child->gameObject());
    EXPECT_NE(other->childrenVersion(), before);
}

TEST_F(TransformTest, WorldValuesComposeThroughTheParent) {
    // Local +x of the parent is world +y; its scale doubles the offset.
    ExpectNear(child->position(), {10, 2, 0}, "position");
    // The parent's 90 degrees plus the child's own 30.
    EXPECT_NEAR(child->eulerAngles().z, 120.0f, 1e-3f);
    ExpectNear(child->lossyScale(), glm::vec3(2), "scale");
    // Worked backwards through the parent: (10, 4, 0) less its position is (0, 4, 0), turned back
    // by 90 degrees (4, 0, 0), and halved for the scale (2, 0, 0).
    child->SetPosition({10, 4, 0});
    ExpectNear(child->localPosition(), {2, 0, 0}, "SetPosition writes the local position");
    // To face 0 in the world under a parent turned by 90, the child needs -90 of its own, which
    // reads back as 270.
    child->SetEulerAngles({0, 0, 0});
    EXPECT_NEAR(child->localEulerAngles().z, 270.0f, 1e-3f);
}

TEST_F(TransformTest, PointAndDirectionConversionsRoundTrip) {
    const glm::vec3 local(0.5f, -2, 3);
    ExpectNear(child->InverseTransformPoint(child->TransformPoint(local)), local, "point");
    ExpectNear(child->InverseTransformDirection(child->TransformDirection(local)), local,
               "direction");
    ExpectNear(child->TransformPoint({0, 0, 0}), child->position(), "origin");
    // Directions ignore position and scale: a unit stays a unit.
    EXPECT_NEAR(glm::length(child->TransformDirection({1, 0, 0})), 1.0f, kEps);
    // The parent's scale of 2 must not show: the result is (0, 1, 0) and not (0, 2, 0).
    ExpectNear(parent->TransformDirection({1, 0, 0}), {0, 1, 0}, "turned 90 degrees");
    // The fourth component 1 makes the matrix apply its translation; with 0 the vector would be
    // treated as a direction.
    ExpectNear(glm::vec3(child->localToWorldMatrix() * glm::vec4(local, 1)),
               child->TransformPoint(local), "matrix");
}

TEST_F(TransformTest, SetParentKeepsTheWorldPlacementOrTheLocalValuesAsAsked) {
    Transform* other = GameObject::Create("other")->transform();
    // Offset, turn and scale all differ from the first parent's, so keeping the world placement
    // takes new local values for all three. The child's scale, for one, must go from 1 to 4, as 4
    // times 0.5 is the former world scale 2. The scales are even on all axes, because an uneven
    // one combined with a turn gives a skew that no plain scale can express.
    other->SetLocalPosition({0, -5, 1});
    other->SetLocalEulerAngles({0, 0, -45});
    other->SetLocalScale({0.5f, 0.5f, 0.5f});
    const glm::vec3 world = child->position(), scale = child->lossyScale();
    const glm::quat rotation = child->rotation();
    child->SetParent(other, true);
    ExpectNear(child->position(), world, "world position kept");
    ExpectSameRotation(child->rotation(), rotation, "world rotation kept");
    ExpectNear(child->lossyScale(), scale, "world scale kept");

    // Taken under the second parent. With false these same numbers must carry over, and it is the
    // world position that changes.
    const glm::vec3 local = child->localPosition();
    child->SetParent(parent, false);
    ExpectNear(child->localPosition(), local, "local kept");
    const glm::vec3 underParent = child->position();
    child->SetParent(nullptr, true);
    ExpectNear(child->localPosition(), underParent, "at the root, local is world");
    EXPECT_EQ(child->parent(), nullptr);
    // The roots are now parent, other and child: a transform that leaves its parent goes to the
    // end, not back to where it was created.
    EXPECT_EQ(child->GetSiblingIndex(), 2) << "the last root";
}

TEST_F(TransformTest, ParentingUnderItselfOrAChildIsRefused) {
    LogCapture log;
    // Either call would make a loop, in which a walk up through the parents would not end. The
    // refused call changes nothing but the log.
    parent->SetParent(child);
    parent->SetParent(parent);
    EXPECT_EQ(parent->parent(), nullptr);
    EXPECT_EQ(child->parent(), parent);
    // The second "parent" is the name of the object that was to be moved.
    EXPECT_TRUE(log.Contains("cannot parent parent", LogLevel::Warning));
}

TEST_F(TransformTest, ChildrenKeepTheirOrderAndBadIndicesAreNull) {
    Transform* second = GameObject::Create("second")->transform();
    second->SetParent(parent);
    EXPECT_EQ(parent->childCount(), 2);
    EXPECT_EQ(parent->GetChild(1), second);
    EXPECT_EQ(parent->Find("second"), second);
    EXPECT_EQ(second->GetSiblingIndex(), 1);
    EXPECT_TRUE(second->IsChildOf(parent));
    LogCapture log;
    // With two children the valid indices are 0 and 1, so this tries the first one past the end
    // and the next line one before the start.
    EXPECT_EQ(parent->GetChild(2), nullptr);
    EXPECT_EQ(parent->GetChild(-1), nullptr);
    EXPECT_TRUE(log.Contains("out of range", LogLevel::Error));
}

TEST_F(TransformTest, ReparentingIntoAnotherSceneMovesTheObjectThere) {
    GameObject* keeper = GameObject::Create("keeper");
    eng.scenes().DontDestroyOnLoad(keeper);
    // The keeper was moved to the persistent scene above, so its new child has to change scene
    // along with its parent.
    child->SetParent(keeper->transform());
    EXPECT_EQ(child->gameObject()->scene(), &eng.scenes().persistentScene());
    // A scene with nothing in it: whatever Find returns after the load must have been carried
    // over.
    eng.scenes().RegisterScene("Next", [](Scene&) { return true; });
    eng.scenes().LoadSceneNow("Next");
    EXPECT_EQ(GameObject::Find("child"), child->gameObject())
        << "it survived the scene change with its new parent";
}

// The pair holds the angle that is set and the angle expected back, both in degrees.
class EulerZ : public ::testing::TestWithParam<std::pair<float, float>> {};

// Flat objects turn about z; the angle reads back in [0, 360).
TEST_P(EulerZ, ReadsBackNormalized) {
    auto [set, read] = GetParam();
    // This test has no fixture to provide an engine, so one must exist before the first object is
    // created.
    Engine eng;
    Transform* t = GameObject::Create("flat")->transform();
    t->SetLocalEulerAngles({0, 0, set});
    glm::vec3 e = t->localEulerAngles();
    EXPECT_NEAR(e.z, read, 1e-3f) << set;
    EXPECT_NEAR(e.x, 0.0f, 1e-3f);
    EXPECT_NEAR(e.y, 0.0f, 1e-3f);
    t->RotateZ(10);
    // The expected sum wraps as well: 355 and 10 more give 365, which reads as 5.
    EXPECT_NEAR(t->localEulerAngles().z, std::fmod(read + 10.0f, 360.0f), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Angles, EulerZ,
                         ::testing::Values(std::pair{0.0f, 0.0f}, std::pair{45.0f, 45.0f},
                                           std::pair{90.0f, 90.0f}, std::pair{179.5f, 179.5f},
                                           std::pair{270.0f, 270.0f}, std::pair{-90.0f, 270.0f},
                                           std::pair{355.0f, 355.0f},
                                           std::pair{720.0f + 30.0f, 30.0f}));

TEST(EulerAngles, AllThreeAxesRoundTripAwayFromTheGimbalPole) {
    Engine eng;
    Transform* t = GameObject::Create("t")->transform();
    // Three different angles, so mixing up two axes shows. The same turn can also be written with
    // other angles, and the reading must give back these.
    const glm::vec3 angles(30, 200, 75);
    t->SetLocalEulerAngles(angles);
    ExpectNear(t->localEulerAngles(), angles, "euler");
}

}  // namespace
