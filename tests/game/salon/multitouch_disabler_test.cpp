/*
 * Follows the input's multitouch flag through the life of one MultitouchDisabler: off as soon as
 * it is added, on when disabled, and on again after its destruction, with no frame stepped in
 * between.
 */
#include "game/salon/multitouch_disabler.h"

#include <gtest/gtest.h>

#include "game/salon_fixture.h"

using namespace salon;
using salon::testing::SalonTest;

TEST_F(SalonTest, MultitouchIsOffExactlyWhileTheDisablerIsEnabled) {
    auto* disabler = engine::GameObject::Create("NoMultitouch")->AddComponent<MultitouchDisabler>();
    EXPECT_FALSE(input->multiTouchEnabled());
    disabler->SetEnabled(false);
    EXPECT_TRUE(input->multiTouchEnabled());
    disabler->SetEnabled(true);
    EXPECT_FALSE(input->multiTouchEnabled());
    engine::DestroyImmediate(disabler->gameObject());
    EXPECT_TRUE(input->multiTouchEnabled());
}
