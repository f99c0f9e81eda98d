/*
 * Drives an accessory box of one slot with taps, long holds and drags, and checks which item the
 * slot shows next, which items stay placed and which fall away. Each test builds its box with
 * MakeBox, which also waits for the first item to reach the slot. The tap and placing tests then
 * call the box's touch handlers directly through TakeFromSlot, while the drag tests inject fingers
 * into Input and step the engine so that the box sees them over several frames.
 */
#include "game/accessories/accessories.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "game/accessories/accessory.h"
#include "game/accessories/decoration_scene_fixture.h"

using namespace salon;

namespace {

// A box of one slot in front of the camera.
class AccessoryBoxTest : public salon::testing::DecorationSceneTest {
  protected:
    Accessories* MakeBox(std::vector<std::string> names) {
        engine::GameObject* go = engine::GameObject::Create("AccessoryBox");
        // Kept inactive until the group is filled in, so that activating the object finds the
        // names and the slot already in place.
        go->SetActive(false);
        engine::GameObject* slot = engine::GameObject::Create("Slot");
        slot->transform()->SetPosition({0.0f, 0.0f, 0.5f});
        auto* box = go->AddComponent<Accessories>();
        box->accessoryGroups.push_back({.accessories = std::move(names), .spawnGameObject = slot});
        go->SetActive(true);
        Step(40);  // the first item slides up into its slot
        return box;
    }
    /// Takes the slot's item and lets go after `held` seconds.
    engine::Ref<engine::GameObject> TakeFromSlot(Accessories& box, float held) {
        // Taken before the touch, because letting go puts the next item into currentGameObject.
        // The Ref turns false once its object is destroyed, which the tests use to see that an
        // item is gone.
        engine::Ref<engine::GameObject> item = box.accessoryGroups[0].currentGameObject;
        if (!item) return item;
        const glm::vec2 at = ScreenOf(item.get());
        box.onTouchBegan(0, at);
        // The hold time alone decides the outcome here, as the finger does not move: 0.1 s is a
        // tap that drops the item, 1.0 s places it on the customer.
        box.onTouchUp(0, at, held);
        return item;
    }
};

}  // namespace

TEST_F(AccessoryBoxTest, TappingASlotDropsItsItemAndShowsTheNextInTurn) {
    Accessories* box = MakeBox({"PinkBow", "Crown", "StarClip"});
    std::vector<engine::Ref<engine::GameObject>> tapped;
    // The box opens with PinkBow in the slot, so three taps show the second name, the third, and
    // then the first again.
    for (const char* next : {"Crown", "StarClip", "PinkBow"}) {
        tapped.push_back(TakeFromSlot(*box, 0.1f));
        EXPECT_EQ(NameOf(box->accessoryGroups[0].currentGameObject), next);
    }
    EXPECT_EQ(customer->drops, 0) << "a tap puts nothing on the customer";
    EXPECT_TRUE(box->spawnedAccessories.empty());
    Step(60);
    for (const auto& item : tapped) EXPECT_FALSE(item) << "every tapped item fell away";
}

TEST_F(AccessoryBoxTest, TheFiftyFirstPlacedItemMakesTheOldestFallAway) {
    Accessories* box = MakeBox({"PinkBow", "StarClip"});
    const engine::Ref<engine::GameObject> first = TakeFromSlot(*box, 1.0f);
    // Starts at 1 because the first item is already placed: 1 + 49 makes the 50 that fill the
    // list.
    for (int i = 1; i < Accessories::kMaxPlacedAccessories; ++i) TakeFromSlot(*box, 1.0f);
    ASSERT_EQ(customer->drops, 50);
    EXPECT_EQ(box->spawnedAccessories.size(), 50u);
    EXPECT_EQ(box->spawnedAccessories.front(), first.get());

    // Second in the list now, so it must be at the front once the next item pushes the first one
    // out.
    const engine::Ref<engine::GameObject> second = box->spawnedAccessories[1];
    TakeFromSlot(*box, 1.0f);
    EXPECT_EQ(box->spawnedAccessories.size(), 50u);
    EXPECT_EQ(box->spawnedAccessories.front(), second.get());
    Step(60);
    EXPECT_FALSE(first) << "the oldest fell away";
    EXPECT_TRUE(second);
}

TEST_F(AccessoryBoxTest, ASecondFingerOnTheToolsTableThrowsTheDraggedItemAway) {
    Accessories* box = MakeBox({"PinkBow", "StarClip"});
    const engine::Ref<engine::GameObject> item = box->accessoryGroups[0].currentGameObject;
    input->InjectFingerDown(0, ScreenOf(item.get()));
    // Lets the drag get under way, so that the second finger lands while an item is held.
    Step(20);
    input->InjectFingerDown(1, ScreenOf(engine::GameObject::Find("Table")));
    Step();
    EXPECT_FALSE(box->activeAccessory);
    EXPECT_EQ(box->firstFinger, -1);
    EXPECT_EQ(NameOf(box->accessoryGroups[0].currentGameObject), "StarClip");
    Step(60);
    EXPECT_FALSE(item);
    EXPECT_EQ(customer->drops, 0);
}

TEST_F(AccessoryBoxTest, ADraggedItemRisesAboveTheFingerGrowsOutOfItsSlotAndComesForward) {
    Accessories* box = MakeBox({"PinkBow"});
    const engine::Ref<engine::GameObject> item = box->accessoryGroups[0].currentGameObject;
    const float small = item->transform()->localScale().x;
    const glm::vec2 at = ScreenOf(item.get());
    input->InjectFingerDown(0, at);
    Step(30);
    const glm::vec3 now = item->transform()->position();
    // The slot is at y = 0, so the item's height is the lift itself.
    EXPECT_NEAR(now.y, 0.2f, 0.01f) << "lifted 60 / 300 above where it was grabbed";
    EXPECT_LT(now.z, 0.5f);
    EXPECT_GT(now.z, 0.1f);
    // The boost stops at its first step past 2.
    EXPECT_GE(item->transform()->localScale().x, 2.0f * small);
    EXPECT_LE(item->transform()->localScale().x, 2.2f * small);
    EXPECT_TRUE(item->GetComponent<Accessory>()->didLeaveTable);
    input->InjectFingerUp(0, at);
    Step();
    EXPECT_EQ(customer->drops, 1);
}
