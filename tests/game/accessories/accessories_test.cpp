#include "game/accessories/accessories.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/platform/engine_components.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/accessories/accessory.h"
#include "game/accessories/accessory_drop_target.h"
#include "game/accessories/accessory_holder.h"
#include "game/audio/sound_manager.h"
#include "game/core/shared_game_state.h"
#include "game/salon/salon_components.h"

using namespace salon;

namespace {

/// Takes every item it is given and moves it out of the box's way, as the customer would.
class AcceptingCustomer : public engine::Component, public AccessoryDropTarget {
  public:
    int drops = 0;
    bool DropAccessory(engine::GameObject* accessory) override { return Take(accessory); }
    bool DropHat(engine::GameObject* hat) override { return Take(hat); }

  private:
    bool Take(engine::GameObject* item) {
        item->transform()->SetPosition({0.01f * static_cast<float>(drops++), 5.0f, 0.1f});
        return true;
    }
};

// The real decorations in a box of one slot, seen by a camera at z = 10, on a 1/60 s frame.
class AccessoryBoxTest : public ::testing::Test {
  protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        SharedGameState::ResetForTests();
        SoundManager::ResetForTests();
        eng = std::make_unique<engine::Engine>();
        engine::RegisterEngineComponents();
        RegisterSalonComponents();
        engine::Resources::SetRoot(STRAND_ASSETS_DIR);
        engine::Audio::device();
        input = &engine::Input::Install(*eng);
        engine::Tween::Install(*eng);
        engine::GameObject* cam = engine::GameObject::Create("Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetLocalPosition({0, 0, 10});
        cam->AddComponent<engine::Camera>();
        customer = engine::GameObject::Create("SetupScene")->AddComponent<AcceptingCustomer>();
        engine::GameObject* table = engine::GameObject::Create("Table");
        table->SetTag("ToolsTable");
        table->transform()->SetPosition({0.0f, -2.0f, 0.0f});
        table->AddComponent<engine::BoxCollider>()->size = {4.0f, 1.0f, 0.2f};
    }
    void TearDown() override {
        eng.reset();
        engine::Resources::Reset();
        SoundManager::ResetForTests();
        SharedGameState::ResetForTests();
    }

    Accessories* MakeBox(std::vector<std::string> names) {
        engine::GameObject* go = engine::GameObject::Create("AccessoryBox");
        go->SetActive(false);
        engine::GameObject* slot = engine::GameObject::Create("Slot");
        slot->transform()->SetPosition({0.0f, 0.0f, 0.5f});
        auto* box = go->AddComponent<Accessories>();
        box->accessoryGroups.push_back({.accessories = std::move(names), .spawnGameObject = slot});
        go->SetActive(true);
        Step(40);  // the first item slides up into its slot
        return box;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) eng->Step(kDt);
    }
    glm::vec2 ScreenOf(const engine::GameObject* go) const {
        const glm::vec3 s = engine::Camera::main()->WorldToScreenPoint(go->transform()->position());
        return {s.x, s.y};
    }
    static std::string NameOf(const engine::Ref<engine::GameObject>& item) {
        const auto* holder = item ? item->GetComponent<AccessoryHolder>() : nullptr;
        return holder ? holder->accessoryName : std::string();
    }
    /// Takes the slot's item and lets go after `held` seconds.
    engine::Ref<engine::GameObject> TakeFromSlot(Accessories& box, float held) {
        engine::Ref<engine::GameObject> item = box.accessoryGroups[0].currentGameObject;
        if (!item) return item;
        const glm::vec2 at = ScreenOf(item.get());
        box.onTouchBegan(0, at);
        box.onTouchUp(0, at, held);
        return item;
    }

    std::unique_ptr<engine::Engine> eng;
    engine::Input* input = nullptr;
    AcceptingCustomer* customer = nullptr;
};

}  // namespace

TEST_F(AccessoryBoxTest, TappingASlotDropsItsItemAndShowsTheNextInTurn) {
    Accessories* box = MakeBox({"PinkBow", "Crown", "StarClip"});
    std::vector<engine::Ref<engine::GameObject>> tapped;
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
    for (int i = 1; i < Accessories::kMaxPlacedAccessories; ++i) TakeFromSlot(*box, 1.0f);
    ASSERT_EQ(customer->drops, 50);
    EXPECT_EQ(box->spawnedAccessories.size(), 50u);
    EXPECT_EQ(box->spawnedAccessories.front(), first.get());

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
