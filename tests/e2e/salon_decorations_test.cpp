// A decoration on the real customer: the table turned to its decorations page, a clip dragged
// out of the box with one finger and let go on the hair snaps to a strand and follows it; a
// scissors stroke across that strand below the clip lets the clip fall off the screen. A hat
// lifted off the table's own page and let go over the top of the head sits there.
#include <gtest/gtest.h>

#include <limits>

#include "game/accessories/accessories.h"
#include "game/accessories/accessory.h"
#include "game/accessories/accessory_holder.h"
#include "game/hair/custom_line_renderer.h"
#include "game/table/tool_group_accessories.h"
#include "game/table/tools_table.h"
#include "salon_session.h"

using namespace salon;
using salon::e2e::SalonSession;

namespace {

constexpr int kClipSlot = 3;  // bows, clips and flowers

class SalonDecorations : public SalonSession {
  protected:
    /// A quick stroke to the left along the bottom of the screen: the next page to the right.
    void FlickToTheNextPage() {
        const glm::vec2 start{engine::Camera::main()->pixelWidth() * 0.5f, 8.0f};
        input->InjectFingerDown(0, start);
        Step();
        for (int i = 1; i <= 6; ++i) {
            input->InjectFingerMove(0, start - glm::vec2(40.0f * i, 0.0f));
            Step();
        }
        input->InjectFingerUp(0, start - glm::vec2(240.0f, 0.0f));
        Step(60);
    }
    void TurnToTheDecorationsPage() {
        for (int flick = 0; flick < 3; ++flick) FlickToTheNextPage();
        ToolsTable* table = engine::GameObject::Find("ToolsTable")->GetComponent<ToolsTable>();
        ASSERT_EQ(table->currentPage, 0) << "the decorations page";
    }
    /// One finger from `from` to `to` in 40 frames, a moment's hold, and the lift.
    void Drag(glm::vec2 from, glm::vec2 to) {
        input->InjectFingerDown(0, from);
        Step();
        for (int i = 1; i <= 40; ++i) {
            input->InjectFingerMove(0, from + (to - from) * (static_cast<float>(i) / 40.0f));
            Step();
        }
        Step(30);
        input->InjectFingerUp(0, to);
        Step();
    }
    static glm::vec3 RibbonPoint(const Hair* hair, int index) {
        return hair->transform()->TransformPoint(
            hair->customLineRenderer->m_Points[static_cast<std::size_t>(index)].position);
    }
    /// The head strand in front whose twelfth point lies nearest `near`.
    Hair* FrontStrandNear(glm::vec3 near) const {
        Hair* best = nullptr;
        float bestDistance = std::numeric_limits<float>::max();
        for (Hair* hair : holder->hairs) {
            if (hair->isBackHair || hair->isBeard) continue;
            const float d = glm::distance(glm::vec2(RibbonPoint(hair, 12)), glm::vec2(near));
            if (d < bestDistance) {
                bestDistance = d;
                best = hair;
            }
        }
        return best;
    }
};

}  // namespace

TEST_F(SalonDecorations, AClipFromTheBoxFollowsItsStrandAndFallsWhenTheStrandIsCut) {
    TurnToTheDecorationsPage();

    Accessories* box = engine::GameObject::Find("AccessoryBox")->GetComponent<Accessories>();
    ASSERT_NE(box, nullptr);
    const engine::Ref<engine::GameObject> clip = box->accessoryGroups[kClipSlot].currentGameObject;
    ASSERT_TRUE(clip);
    Hair* target = FrontStrandNear({0.3f, 2.3f, 0.0f});
    ASSERT_NE(target, nullptr);

    // The clip rides 0.2 above the finger once lifted; the finger stops under the strand's
    // twelfth point, at the clip's depth in front of the hair, and holds a moment.
    Drag(Screen(clip->transform()->position()),
         Screen(RibbonPoint(target, 12) + glm::vec3(0.0f, -0.2f, 0.1f)));

    Accessory* accessory = clip->GetComponent<Accessory>();
    ASSERT_TRUE(accessory->didSnap) << "let go on the hair, the clip snaps to a strand";
    Hair* strand = accessory->hairObjectToFollow.get();
    ASSERT_NE(strand, nullptr);
    ASSERT_EQ(strand->accessories.size(), 1u);
    ASSERT_GT(accessory->pointIndex, 4);
    EXPECT_EQ(box->spawnedAccessories.size(), 1u);

    // The customer moves; the clip keeps to its point of the strand.
    Step(20);
    const glm::vec3 onStrand =
        RibbonPoint(strand, accessory->pointIndex) +
        glm::mat3(strand->transform()->localToWorldMatrix()) * accessory->positionOffset;
    EXPECT_NEAR(clip->transform()->position().x, onStrand.x, 1e-3f);
    EXPECT_NEAR(clip->transform()->position().y, onStrand.y, 1e-3f);

    // A scissors stroke across the strand near its root, well below the clip.
    SharedGameState::Instance().setActiveTool(kCut);
    const glm::vec3 root = RibbonPoint(strand, 2), next = RibbonPoint(strand, 3);
    const glm::vec2 along = glm::normalize(glm::vec2(next - root));
    const glm::vec3 across{-along.y, along.x, 0.0f};
    const glm::vec3 start = glm::vec3(glm::vec2(root), 0.0f) - 0.1f * across;
    input->InjectFingerDown(0, Screen(start));
    Step();
    for (int i = 1; i <= 8; ++i) {
        input->InjectFingerMove(0, Screen(start + across * (0.2f * static_cast<float>(i) / 8.0f)));
        Step();
    }
    input->InjectFingerUp(0, Screen(start + 0.2f * across));
    Step();

    EXPECT_TRUE(strand->accessories.empty());
    EXPECT_FALSE(accessory->didSnap);
    const float cutAt = clip->transform()->position().y;
    Step(30);
    ASSERT_TRUE(clip);
    EXPECT_LT(clip->transform()->position().y, cutAt - 1.0f) << "falling off the screen";
    Step(30);
    EXPECT_FALSE(clip) << "gone once it has fallen";
    EXPECT_TRUE(box->spawnedAccessories.empty());
}

TEST_F(SalonDecorations, AHatLiftedOffTheTableAndLetGoOverTheHeadSitsOnIt) {
    TurnToTheDecorationsPage();
    auto* page =
        engine::GameObject::Find("ToolsTable")->GetComponentInChildren<ToolGroupAccessories>();
    ASSERT_NE(page, nullptr);
    engine::GameObject* hat = nullptr;
    for (const auto& item : page->accessories) {
        const auto* holder = item ? item->GetComponent<AccessoryHolder>() : nullptr;
        if (holder && holder->isHat) hat = item.get();
    }
    ASSERT_NE(hat, nullptr) << "a hat stands on the page";
    engine::GameObject* hats = engine::GameObject::Find("HatsCollider");
    ASSERT_NE(hats, nullptr);

    // The copy rides above the finger as on the box; the finger ends below the hats area.
    Drag(Screen(hat->transform()->position()),
         Screen(hats->transform()->position() + glm::vec3(0.0f, -0.2f, 0.0f)));

    ASSERT_EQ(page->spawnedAccessories.size(), 1u) << "the copy is placed on the customer";
    const Accessory* copy = page->spawnedAccessories.front()->GetComponent<Accessory>();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->isInstalled);
    EXPECT_FALSE(hat->activeSelf()) << "the table item is gone for good";
}

TEST_F(SalonDecorations, DecorationsOnTheCustomerAreOnHerAgainOnTheNextVisit) {
    TurnToTheDecorationsPage();
    Accessories* box = engine::GameObject::Find("AccessoryBox")->GetComponent<Accessories>();
    const engine::Ref<engine::GameObject> clip = box->accessoryGroups[kClipSlot].currentGameObject;
    ASSERT_TRUE(clip);
    Hair* target = FrontStrandNear({0.3f, 2.3f, 0.0f});
    Drag(Screen(clip->transform()->position()),
         Screen(RibbonPoint(target, 12) + glm::vec3(0.0f, -0.2f, 0.0f)));
    const Accessory* placed = clip->GetComponent<Accessory>();
    ASSERT_TRUE(placed->didSnap);
    const std::string strandName = placed->hairObjectToFollow->gameObject()->name();
    const int pointIndex = placed->pointIndex;
    const std::string clipName = clip->GetComponent<AccessoryHolder>()->accessoryName;
    const glm::vec3 offset = placed->positionOffset;
    engine::GameObject* hatOnTable = nullptr;
    auto* page =
        engine::GameObject::Find("ToolsTable")->GetComponentInChildren<ToolGroupAccessories>();
    for (const auto& item : page->accessories)
        if (item && item->GetComponent<AccessoryHolder>()->isHat) hatOnTable = item.get();
    ASSERT_NE(hatOnTable, nullptr);
    Drag(Screen(hatOnTable->transform()->position()),
         Screen(engine::GameObject::Find("HatsCollider")->transform()->position() +
                glm::vec3(0.0f, -0.2f, 0.0f)));
    ASSERT_EQ(page->spawnedAccessories.size(), 1u);

    ASSERT_TRUE(eng->scenes().LoadSceneNow("Salon"));
    Step(20);

    std::vector<Accessory*> worn = engine::GameObject::Find("SetupScene")
                                       ->GetComponent<CharacterHolder>()
                                       ->character->GetComponentsInChildren<Accessory>();
    ASSERT_EQ(worn.size(), 2u);
    const Accessory* clipAgain = worn[0]->didSnap ? worn[0] : worn[1];
    const Accessory* hatAgain = worn[0]->didSnap ? worn[1] : worn[0];
    ASSERT_TRUE(clipAgain->didSnap);
    EXPECT_EQ(clipAgain->GetComponent<AccessoryHolder>()->accessoryName, clipName);
    EXPECT_EQ(clipAgain->hairObjectToFollow->gameObject()->name(), strandName);
    EXPECT_EQ(clipAgain->pointIndex, pointIndex);
    EXPECT_NEAR(glm::distance(clipAgain->positionOffset, offset), 0.0f, 1e-5f);
    EXPECT_TRUE(hatAgain->isInstalled);
    EXPECT_TRUE(hatAgain->isHat);
    EXPECT_EQ(hatAgain->transform()->parent()->gameObject()->name(), "HatsCollider");

    // They can be taken off again: the box knows them.
    Accessories* newBox = engine::GameObject::Find("AccessoryBox")->GetComponent<Accessories>();
    EXPECT_EQ(newBox->spawnedAccessories.size(), 2u);
}
