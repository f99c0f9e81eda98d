/*
 * Checks how PhyscalDragThreshold turns centimetres into the event system's pixel threshold, and
 * pixels into centimetres when its own distance is zero.
 */
#include "game/salon/physcal_drag_threshold.h"

#include <gtest/gtest.h>

#include "engine/ui/event_system.h"
#include "game/salon_fixture.h"

using namespace salon;
using salon::testing::SalonTest;

TEST_F(SalonTest, TheDragThresholdStaysAtItsPhysicalDistance) {
    eng->screen().dpi = 320.0f;
    engine::GameObject* go = engine::GameObject::Create("EventSystem");
    auto* events = go->AddComponent<engine::EventSystem>();
    auto* threshold = go->AddComponent<PhyscalDragThreshold>();
    threshold->DragThresholdCM = 0.5f;
    Step();
    // The pixel count is cut to a whole number, not rounded.
    EXPECT_EQ(events->pixelDragThreshold, 62);  // 320 · 0.5 / 2.54 = 62.99

    // Zero takes over what the event system has.
    auto* adopting = engine::GameObject::Create("Other");
    auto* otherEvents = adopting->AddComponent<engine::EventSystem>();
    otherEvents->pixelDragThreshold = 100;
    auto* taken = adopting->AddComponent<PhyscalDragThreshold>();
    Step();
    // 2.54 / 320 * 100 = 0.79375 cm; turning that back must still give 100.
    EXPECT_NEAR(taken->DragThresholdCM, 2.54f / 320.0f * 100.0f, 1e-5f);
    EXPECT_EQ(otherEvents->pixelDragThreshold, 100);

    // Without an event system nothing is set and nothing breaks.
    auto* alone = engine::GameObject::Create("Alone")->AddComponent<PhyscalDragThreshold>();
    // No frame has run yet, and the 1 cm is not kept.
    alone->SetDragThresholdCM(1.0f);
    EXPECT_FLOAT_EQ(alone->GetDragThresholdCM(), 0.0f);
}
