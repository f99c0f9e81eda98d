#include "game/table/tool_group_accessories.h"

#include <gtest/gtest.h>

#include "engine/core/prefab.h"
#include "engine/core/resources.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/accessories/accessory.h"
#include "game/accessories/decoration_scene_fixture.h"
#include "game/core/finger_utils.h"

using namespace salon;

namespace {

constexpr glm::vec3 kOnTable{0.2f, -0.5f, 0.72f};

// A page with one item standing on the counter, its top at y = 0.
class TablePageTest : public salon::testing::DecorationSceneTest {
  protected:
    void SetUp() override {
        DecorationSceneTest::SetUp();
        engine::GameObject* go = engine::GameObject::Create("DecorationsPage");
        engine::GameObject* shelf = engine::GameObject::Create("Shelf");
        shelf->transform()->SetParent(go->transform(), false);
        auto prefab = engine::Resources::Load<engine::Prefab>("Accessories/HeartClip");
        ASSERT_TRUE(prefab);
        onTable = engine::Instantiate(*prefab, shelf->transform());
        onTable->transform()->SetLocalPosition(kOnTable);
        page = go->AddComponent<ToolGroupAccessories>();
        Step();  // the page finds its items
        ASSERT_EQ(page->accessories.size(), 1u);
    }
    /// The finger `rise` above the item on the plane z = 0, a move a frame from where it is.
    void MoveFingerTo(float rise) {
        const glm::vec3 world = FingerUtils::GetWorldPos(grabbed) + glm::vec3(0.0f, rise, 0.0f);
        const glm::vec3 s = engine::Camera::main()->WorldToScreenPoint(world);
        input->InjectFingerMove(0, {s.x, s.y});
        Step();
    }
    float ShadowAlpha() const {
        return shadow->GetComponent<engine::MeshRenderer>()->material()->color.a;
    }

    ToolGroupAccessories* page = nullptr;
    engine::GameObject* onTable = nullptr;
    engine::GameObject* shadow = nullptr;
    glm::vec2 grabbed{0.0f};
};

}  // namespace

TEST_F(TablePageTest, ALiftedCopyComesForwardAsTheFingerRisesAndLeavesItsFadingShadowBehind) {
    shadow = onTable->GetComponent<AccessoryHolder>()->accessoryShadow.get();
    ASSERT_NE(shadow, nullptr);
    EXPECT_FLOAT_EQ(ShadowAlpha(), 1.0f);
    grabbed = ScreenOf(onTable);
    input->InjectFingerDown(0, grabbed);
    Step();
    ASSERT_TRUE(page->activeAccessory);
    EXPECT_FALSE(onTable->activeSelf()) << "the table item is gone for good";
    Accessory* copy = page->activeAccessory->GetComponent<Accessory>();
    const glm::vec3 start = copy->startPosition;

    // Lifted by 0.1: the depth falls by as much, and the shadow fades by 0.1 / (0.72 - 0.5)
    // and slides under where the item was.
    const glm::vec3 was = copy->transform()->position();
    MoveFingerTo(0.1f);
    EXPECT_NEAR(copy->transform()->position().z, start.z - 0.1f, 2e-3f);
    EXPECT_NEAR(ShadowAlpha(), 1.0f - 0.1f / (start.z - 0.5f), 0.01f);
    EXPECT_FALSE(copy->didLeaveTable);
    EXPECT_NEAR(shadow->transform()->position().x, was.x, 1e-5f);
    EXPECT_NEAR(shadow->transform()->position().z, was.z, 1e-5f);

    // Pulled below its start: it stays at its start height.
    MoveFingerTo(-0.2f);
    EXPECT_NEAR(copy->transform()->position().y, start.y, 1e-5f);

    // Past a depth of 0.5 it has left the table, and the shadow stays where it was.
    MoveFingerTo(0.3f);
    EXPECT_TRUE(copy->didLeaveTable);
    EXPECT_FALSE(page->activeShadow);
    const glm::vec3 shadowLeft = shadow->transform()->position();
    MoveFingerTo(0.6f);
    EXPECT_EQ(shadow->transform()->position(), shadowLeft);
    EXPECT_GE(copy->transform()->position().z, 0.1f);

    input->InjectFingerUp(0, {0.0f, 0.0f});
    Step();
    EXPECT_EQ(customer->drops, 1);
    EXPECT_EQ(page->spawnedAccessories.size(), 1u);
}
