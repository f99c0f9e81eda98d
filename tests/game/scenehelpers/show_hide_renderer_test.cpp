/*
 * Checks that ShowHideRenderer sets the active flag of its object's direct children, and touches
 * neither the object itself nor deeper levels.
 */
#include "game/scenehelpers/show_hide_renderer.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

using namespace salon;

namespace {

engine::GameObject* ChildOf(engine::GameObject* parent, const char* name, bool active = true) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    child->SetActive(active);
    return child;
}

}  // namespace

TEST(ShowHideRendererTest, HideThenShowSwitchesEveryDirectChildAndLeavesTheRestAlone) {
    engine::Engine eng;
    engine::GameObject* group = engine::GameObject::Create("Props");
    auto* helper = group->AddComponent<ShowHideRenderer>();
    engine::GameObject* lamp = ChildOf(group, "Lamp");
    // Starts inactive to show that Hide keeps no record of earlier states: Show turns on this
    // child too.
    engine::GameObject* hiddenVase = ChildOf(group, "Vase", false);
    // Hangs under the lamp, not the group, and starts inactive, so a Show that went down the whole
    // tree would be noticed.
    engine::GameObject* bulb = ChildOf(lamp, "Bulb", false);

    helper->Hide();
    EXPECT_FALSE(lamp->activeSelf());
    EXPECT_FALSE(hiddenVase->activeSelf());
    EXPECT_TRUE(group->activeSelf());

    helper->Show();
    EXPECT_TRUE(lamp->activeSelf());
    EXPECT_TRUE(hiddenVase->activeSelf()) << "inactive before Hide, shown all the same";
    EXPECT_FALSE(bulb->activeSelf()) << "a grandchild keeps its own flag";
    EXPECT_TRUE(group->activeSelf());
}

TEST(ShowHideRendererTest, AnObjectWithoutChildrenStaysAsItIs) {
    engine::Engine eng;
    engine::GameObject* alone = engine::GameObject::Create("Alone");
    auto* helper = alone->AddComponent<ShowHideRenderer>();
    // With no children both calls have nothing to switch, and the object's own flag must stay on.
    helper->Hide();
    helper->Show();
    EXPECT_TRUE(alone->activeSelf());
    EXPECT_EQ(alone->transform()->childCount(), 0);
}
