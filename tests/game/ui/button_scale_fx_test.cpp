/*
 * Checks that presses enlarge a button and that a release or disabling brings back the scale it
 * began with.
 */
#include "game/ui/button_scale_fx.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "support/expect_near.h"

using namespace salon;

TEST(ButtonScaleFxTest, EachPressGrowsByATenthAndTheReleaseRestores) {
    engine::Engine eng;
    engine::GameObject* go = engine::GameObject::Create("HomeButton");
    go->transform()->SetLocalScale({2, 2, 1});
    auto* fx = go->AddComponent<ButtonScaleFx>();
    eng.Step(0.1f);
    engine::PointerEventData e;
    fx->OnPointerDown(e);
    fx->OnPointerDown(e);
    // Presses compound on all three axes: 2 × 1.1 × 1.1 = 2.42 and 1 × 1.1 × 1.1 = 1.21.
    ExpectNear(go->transform()->localScale(), {2.42f, 2.42f, 1.21f}, 1e-5f);
    // One release undoes both presses.
    fx->OnPointerUp(e);
    ExpectNear(go->transform()->localScale(), {2, 2, 1}, 1e-6f);

    fx->OnPointerDown(e);
    // Disabled while pressed, with no release to follow.
    fx->SetEnabled(false);
    ExpectNear(go->transform()->localScale(), {2, 2, 1}, 1e-6f);
}
