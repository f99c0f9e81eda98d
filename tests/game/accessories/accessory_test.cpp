/*
 * Follows an accessory through its life on a strand: snapping to a ribbon point, moving with the
 * strand, leaving it when the strand is cut, and falling off the screen. InstallInHair ties item
 * and strand together from both sides, the item by its point index and parent, the strand by its
 * accessories list, and a cut has to undo both. Snapping and release show at once, while following
 * and falling need engine steps.
 */
#include "game/accessories/accessory.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "game/accessories/accessory_fixture.h"
#include "game/hair/hair.h"
#include "game/tools/case_name.h"

using namespace salon;

namespace {

struct SnapCase {
    const char* what;
    int nearPoint;  // the item is put beside this ribbon point...
    glm::vec2 off;  // ...this far off it, in the strand's space
    int followed;   // the point it follows
};

class SnapTest : public salon::testing::AccessoryTest,
                 public ::testing::WithParamInterface<SnapCase> {};

}  // namespace

TEST_P(SnapTest, FollowsTheNearestRibbonPointButNeverTheFirstTwo) {
    const SnapCase& c = GetParam();
    Hair* hair = MakeStrand(1.0f);
    // Moved away from the origin, so that mixing up the strand's space and world space would show.
    // It is not turned, so the offset of the case can be added to a world point as it stands.
    hair->transform()->SetPosition({0.3f, 0.2f, 0.0f});
    const glm::vec3 at = WorldPoint(hair, c.nearPoint) + glm::vec3(c.off, 0.0f);
    Accessory* item = MakeItem(at);
    item->InstallInHair(hair);

    EXPECT_EQ(item->pointIndex, c.followed);
    EXPECT_TRUE(item->didSnap);
    EXPECT_FALSE(item->isInstalled);
    EXPECT_EQ(item->transform()->parent(), hair->transform());
    ASSERT_EQ(hair->accessories.size(), 1u);
    EXPECT_EQ(hair->accessories[0].get(), item);
    // The item keeps its place: the followed point plus the offset is where it was dropped.
    const glm::vec3 kept = WorldPoint(hair, c.followed) + item->positionOffset;
    EXPECT_NEAR(kept.x, at.x, 1e-5f);
    EXPECT_NEAR(kept.y, at.y, 1e-5f);
    // The offset carries no depth; an item's depth comes from zOffset, as the follow test shows.
    EXPECT_FLOAT_EQ(item->positionOffset.z, 0.0f);

    item->InstallInHair(hair);
    EXPECT_EQ(hair->accessories.size(), 1u) << "a strand lists an item once";
}

INSTANTIATE_TEST_SUITE_P(
    Points, SnapTest,
    ::testing::Values(SnapCase{"exactly on the first point", 0, {0.0f, 0.0f}, 2},
                      SnapCase{"on the second point", 1, {0.0f, 0.0f}, 2},
                      SnapCase{"beside the fifth point", 5, {0.02f, 0.0f}, 5},
                      SnapCase{"beside the tip", 17, {-0.03f, 0.01f}, 17},
                      SnapCase{"a whole unit off the strand", 8, {1.5f, 0.0f}, 2}),
    salon::testing::CaseName());

namespace {

struct FollowCase {
    const char* what;
    bool backHair;
    glm::vec3 move;     // of the strand's object after snapping
    float turnDegrees;  // of the strand's object about z after snapping
};

class FollowTest : public salon::testing::AccessoryTest,
                   public ::testing::WithParamInterface<FollowCase> {};

}  // namespace

TEST_P(FollowTest, ASnappedItemTurnsWithItsStrandAndMovesWithItsPointUnlessOnBackHair) {
    const FollowCase& c = GetParam();
    Hair* hair = MakeStrand(1.0f);
    // Set before the item is installed, so that the item meets the strand as back hair from the
    // start.
    hair->isBackHair = c.backHair;
    Accessory* item = MakeItem(WorldPoint(hair, 9) + glm::vec3(0.01f, 0.0f, 0.0f));
    item->zOffset = 0.1f;
    item->transform()->SetRotation(glm::angleAxis(glm::radians(20.0f), glm::vec3(0, 0, 1)));
    item->InstallInHair(hair);
    // Read after InstallInHair, so that the comparison below covers only the turn of the strand
    // and not anything the snap did to the angle.
    const float angleOnStrand = item->transform()->eulerAngles().z;
    Step();  // starts the item; it takes its depth
    const glm::vec3 before = item->transform()->position();

    hair->transform()->SetPosition(c.move);
    hair->transform()->SetRotation(glm::angleAxis(glm::radians(c.turnDegrees), glm::vec3(0, 0, 1)));
    Step();

    const float turned = item->transform()->eulerAngles().z - angleOnStrand;
    // The remainder folds the difference into -180 to 180 degrees, so a turn of -35 that reads as
    // 325 still compares as equal.
    EXPECT_NEAR(std::remainder(turned - c.turnDegrees, 360.0f), 0.0f, 0.05f);
    const glm::vec3 now = item->transform()->position();
    if (c.backHair) {
        // Its parent carries it; the followed point does not pull it along.
        const glm::vec3 carried = hair->transform()->TransformPoint(
            glm::inverse(glm::angleAxis(glm::radians(c.turnDegrees), glm::vec3(0, 0, 1))) *
            (now - c.move));
        EXPECT_NEAR(glm::distance(carried, now), 0.0f, 1e-4f);
    } else {
        // The offset is added in the strand's space, before the transform, so it turns along with
        // the strand: after a quarter turn an offset of 0.01 along x points along y.
        const glm::vec3 expected = hair->transform()->TransformPoint(
            hair->customLineRenderer->m_Points[9].position + item->positionOffset);
        EXPECT_NEAR(now.x, expected.x, 1e-4f);
        EXPECT_NEAR(now.y, expected.y, 1e-4f);
        // Exactly the item's zOffset: the depth is not taken from the ribbon point.
        EXPECT_FLOAT_EQ(now.z, 0.1f);
        EXPECT_NEAR(before.z, 0.1f, 1e-6f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Strands, FollowTest,
    ::testing::Values(FollowCase{"moved aside", false, {0.4f, -0.2f, 0.0f}, 0.0f},
                      FollowCase{"turned a quarter", false, {0.0f, 0.0f, 0.0f}, 90.0f},
                      FollowCase{"moved and turned back", false, {-0.3f, 0.1f, 0.0f}, -35.0f},
                      FollowCase{"back hair turned", true, {0.0f, 0.0f, 0.0f}, 40.0f}),
    salon::testing::CaseName());

namespace {

struct CutOffCase {
    const char* what;
    int followed;
    int cutAt;  // the index the strand was cut or shaved to
    bool falls;
};

class FallOffTest : public salon::testing::AccessoryTest,
                    public ::testing::WithParamInterface<CutOffCase> {};

}  // namespace

TEST_P(FallOffTest, OnlyItemsBeyondTheCutFallAndLeaveTheStrand) {
    const CutOffCase& c = GetParam();
    Hair* hair = MakeStrand(1.0f);
    Accessory* item = MakeItem(WorldPoint(hair, c.followed));
    item->InstallInHair(hair);
    // Stops the test if the item snapped elsewhere, as the cut index would then mean nothing for
    // it.
    ASSERT_EQ(item->pointIndex, c.followed);
    // Watches the object itself, because the item pointer must not be used once the fall has
    // destroyed it.
    const engine::Ref<engine::GameObject> fallen(item->gameObject());

    hair->tryRemoveAccessoriesAboveIndex(c.cutAt);

    // Checked before any step: the item lets go of the strand at once, while its object lives on
    // until the fall is over.
    EXPECT_EQ(item->didSnap, !c.falls);
    EXPECT_EQ(static_cast<bool>(item->hairObjectToFollow), !c.falls);
    EXPECT_EQ(hair->accessories.size(), c.falls ? 0u : 1u);
    Step(60);  // the fall takes 0.8 s
    EXPECT_EQ(static_cast<bool>(fallen), !c.falls);
}

// An item falls only when its point index is greater than the cut: 5 falls for a cut at 3, while 3
// stays for a cut at 3. A cut at 0 therefore takes even point 2, the lowest an item can follow.
INSTANTIATE_TEST_SUITE_P(Cuts, FallOffTest,
                         ::testing::Values(CutOffCase{"cut below the item", 5, 3, true},
                                           CutOffCase{"cut at the item", 3, 3, false},
                                           CutOffCase{"cut beyond the item", 6, 12, false},
                                           CutOffCase{"shaved at the root", 9, 0, true},
                                           CutOffCase{"shaved under the second point", 2, 0, true}),
                         salon::testing::CaseName());

namespace {

struct FallCase {
    const char* what;
    float depth;
    float deepest;  // the smallest depth on the way
};

class FallPathTest : public salon::testing::AccessoryTest,
                     public ::testing::WithParamInterface<FallCase> {};

}  // namespace

TEST_P(FallPathTest, AFallingItemDipsBackToTheCounterAndDropsBelowTheScreenAndIsGone) {
    const FallCase& c = GetParam();
    Accessory* item = MakeItem({0.2f, 1.5f, c.depth});
    const engine::Ref<engine::GameObject> go(item->gameObject());
    // Lets the item start before it is told to fall.
    Step();
    item->DestroyAccessory();
    float deepest = c.depth, shallowest = c.depth, lowest = 1.5f;
    // 47 frames of 1/60 s are about 0.78 s, just short of the 0.8 s fall, so the whole path is
    // sampled while the object still exists. The Ref is tested again after each step, before the
    // transform is read.
    for (int frame = 0; frame < 47 && go; ++frame) {
        Step();
        if (!go) break;
        const glm::vec3 at = go->transform()->position();
        deepest = std::min(deepest, at.z);
        shallowest = std::max(shallowest, at.z);
        lowest = std::min(lowest, at.y);
    }
    EXPECT_NEAR(deepest, c.deepest, 0.02f);
    // Seeded with the starting depth, so this fails only if the item rises more than 0.02 above it
    // on the way.
    EXPECT_NEAR(shallowest, c.depth, 0.02f);
    EXPECT_LT(lowest, 1.5f - 2.5f) << "it leaves through the bottom of the screen";
    // Brings the total to 50 frames, about 0.83 s, which is past the end of the fall.
    Step(3);  // 0.8 s after the start
    EXPECT_FALSE(go);
}

// An item at 0.6 dips to 0.45 on its way down. One at 0.3 is already below that and keeps its
// depth instead of being raised to 0.45.
INSTANTIATE_TEST_SUITE_P(Depths, FallPathTest,
                         ::testing::Values(FallCase{"from over the counter", 0.6f, 0.45f},
                                           FallCase{"from the customer", 0.3f, 0.3f}),
                         salon::testing::CaseName());
