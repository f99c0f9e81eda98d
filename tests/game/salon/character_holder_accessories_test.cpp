// Where a decoration let go over the customer attaches: the strands of a customer built in code
// (head strands at x = 0, 0.1, 0.2 from y = 1 upward) and the character's areas as plain boxes.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "game/accessories/accessory.h"
#include "game/salon/character_holder.h"
#include "game/salon_fixture.h"
#include "game/tools/case_name.h"

using namespace salon;

namespace {

// The item's z. It is 0.05 thick and so spans 0.075 to 0.125, inside the areas' boxes, which reach
// from -0.15 to 0.15.
constexpr float kItemDepth = 0.1f;

// A named box in the x-y plane; MakeArea puts it at z = 0 and gives it its depth.
struct Area {
    const char* name;
    glm::vec2 centre, size;
};

// One drop: the item, the strands and areas around it, and where it should end up. The areas are
// created in the order listed.
struct DropCase {
    const char* what;
    glm::vec2 at;  // the item's centre; it is 0.2 square
    bool isHat;
    bool backHair;  // the nearest strand, Hair1, lies behind the head
    std::vector<Area> areas;
    bool attaches;
    const char* onto;  // the strand or area it ends on; "" for none
};

class DropTest : public salon::testing::SalonTest, public ::testing::WithParamInterface<DropCase> {
  protected:
    Accessory* MakeItem(glm::vec2 at, bool isHat) {
        engine::GameObject* go = engine::GameObject::Create("Item");
        go->transform()->SetPosition({at, kItemDepth});
        go->AddComponent<engine::BoxCollider>()->size = {0.2f, 0.2f, 0.05f};
        Accessory* item = go->AddComponent<Accessory>();
        item->isHat = isHat;
        return item;
    }
    static void MakeArea(const Area& area) {
        engine::GameObject* go = engine::GameObject::Create(area.name);
        go->transform()->SetPosition({area.centre, 0.0f});
        go->AddComponent<engine::BoxCollider>()->size = {area.size, 0.3f};
    }
};

// A point on strand Hair1 (x = 0.1): its ribbon runs up from y = 1.
constexpr glm::vec2 kOnHair1{0.1f, 1.3f};
// Covers x 0.35 to 0.85 and y 1.05 to 1.55. Its centre is 0.4 from the nearest strand, at x = 0.2,
// so an item dropped there is left to the areas.
const Area kFace{"FaceCollider", {0.6f, 1.3f}, {0.5f, 0.5f}};
// Covers x 0.3 to 0.9 and y 1.0 to 1.6, so an item on Hair1, which ends at x = 0.2, does not touch
// it.
const Area kHats{"HatsCollider", {0.6f, 1.3f}, {0.6f, 0.6f}};
// It spans x 0.575 to 0.625 within the item's 0.5 to 0.7, so no corner of the item lies in it.
// Testing the item's corners alone would miss the overlap.
const Area kNeck{"NeckCollider", {0.6f, 1.3f}, {0.05f, 0.05f}};  // inside the item

}  // namespace

TEST_P(DropTest, AttachesToTheNearStrandOrAnAreaItOverlaps) {
    const DropCase& c = GetParam();
    CharacterHolder* holder = MakeHolder(3);
    holder->hairs[1]->isBackHair = c.backHair;
    for (const Area& area : c.areas) MakeArea(area);
    Accessory* item = MakeItem(c.at, c.isHat);

    // A hat is offered to DropHat alone. Anything else tries DropAccessory first, and DropHat runs
    // only if that attached nothing.
    const bool attached =
        c.isHat ? holder->DropHat(item->gameObject())
                : holder->DropAccessory(item->gameObject()) || holder->DropHat(item->gameObject());
    EXPECT_EQ(attached, c.attaches);
    const engine::Transform* parent = item->transform()->parent();
    EXPECT_EQ(parent ? parent->gameObject()->name() : std::string(), c.onto);
    // The two flags exclude each other: didSnap goes with a strand, isInstalled with an area, and
    // both stay false when nothing took the item.
    EXPECT_EQ(item->didSnap, std::string(c.onto).starts_with("Hair"));
    EXPECT_EQ(item->isInstalled, std::string(c.onto).ends_with("Collider"));
}

// The near misses rest on small margins. At x = 0.145 the back hair Hair1 is 0.045 away and Hair2
// 0.055, yet Hair2 wins for being in front. At (0.88, 1.58) the item's lower left corner (0.78,
// 1.48) is inside the hats area; at x = 1.01 its left edge is at 0.91, just past 0.9. Where face
// and hats overlap, the expected area is created second both times, so taking the first one found
// would fail.
INSTANTIATE_TEST_SUITE_P(
    Drops, DropTest,
    ::testing::Values(
        DropCase{"on a strand", kOnHair1, false, false, {kHats}, true, "Hair1"},
        DropCase{"0.15 beside the strands", {-0.15f, 1.3f}, false, false, {}, false, ""},
        DropCase{"on a back hair inside an area",
                 kOnHair1,
                 false,
                 true,
                 {{"HatsCollider", {0.1f, 1.3f}, {0.6f, 0.6f}}},
                 true,
                 "HatsCollider"},
        DropCase{"on a back hair and no area", kOnHair1, false, true, {kHats}, true, "Hair1"},
        DropCase{"a strand in front wins a near tie with a back hair",
                 {0.145f, 1.3f},
                 false,
                 true,
                 {},
                 true,
                 "Hair2"},
        DropCase{"a hat over the face", {0.6f, 1.3f}, true, false, {kFace}, false, ""},
        DropCase{"glasses over the face and the hats",
                 {0.6f, 1.3f},
                 false,
                 false,
                 {kHats, kFace},
                 true,
                 "FaceCollider"},
        DropCase{"a hat over the face and the hats",
                 {0.6f, 1.3f},
                 true,
                 false,
                 {kFace, kHats},
                 true,
                 "HatsCollider"},
        DropCase{"over a small area its edges cross",
                 {0.6f, 1.3f},
                 false,
                 false,
                 {kNeck},
                 true,
                 "NeckCollider"},
        DropCase{
            "one corner over an area", {0.88f, 1.58f}, true, false, {kHats}, true, "HatsCollider"},
        DropCase{"just beside an area", {1.01f, 1.3f}, true, false, {kHats}, false, ""}),
    salon::testing::CaseName());

TEST(ItemCornersTest, AreTheColliderBoxInTheItemsOwnTurnedPlane) {
    engine::Engine eng;
    engine::GameObject* go = engine::GameObject::Create("Item");
    go->transform()->SetPosition({1.0f, 2.0f, 0.1f});
    go->transform()->SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    go->transform()->SetLocalScale({2.0f, 2.0f, 1.0f});
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->size = {0.2f, 0.1f, 0.05f};
    // The shifted box runs from x = -0.05 to 0.15. If the centre were ignored, the lower right
    // corner would come out at y = 2.2 instead of 2.3.
    box->center = {0.05f, 0.0f, 0.0f};
    const auto corners = CharacterHolder::getCornersForObject(go);
    // Upper left (-0.05, 0.05) of the box, scaled twice and turned a quarter: (-0.1, -0.1).
    EXPECT_NEAR(corners[0].x, 1.0f - 0.1f, 1e-5f);
    EXPECT_NEAR(corners[0].y, 2.0f - 0.1f, 1e-5f);
    EXPECT_NEAR(corners[3].x, 1.0f + 0.1f, 1e-5f);  // lower right (0.15, -0.05)
    // Scaled twice, (0.15, -0.05) becomes (0.3, -0.1); a quarter turn takes (x, y) to (-y, x),
    // giving (0.1, 0.3), which is added to the position (1, 2).
    EXPECT_NEAR(corners[3].y, 2.0f + 0.3f, 1e-5f);
    // The corners lie in the plane of the item's own z; the box's thickness does not enter.
    EXPECT_NEAR(corners[3].z, 0.1f, 1e-5f);
    // Read after the call, so a turn undone for the measuring has to be put back.
    EXPECT_NEAR(glm::degrees(glm::angle(go->transform()->rotation())), 90.0f, 1e-3f)
        << "the item keeps its turn";
}
