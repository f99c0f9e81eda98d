/*
 * Converts a drag threshold between centimetres and the event system's pixels by way of the
 * screen's dpi. Awake has to find the event system before Start applies the configured distance
 * or, if that is 0, reads the current one.
 */
#include "game/salon/physcal_drag_threshold.h"

#include "engine/core/archive.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/ui/event_system.h"

namespace salon {

void PhyscalDragThreshold::Awake() {
    eventSystem = GetComponent<engine::EventSystem>();
}

void PhyscalDragThreshold::Start() {
    if (DragThresholdCM != 0.0f)
        SetDragThresholdCM(DragThresholdCM);
    else
        DragThresholdCM = GetDragThresholdCM();
}

void PhyscalDragThreshold::SetDragThresholdCM(float threshold) {
    if (!eventSystem) return;
    // At 160 dpi, 0.5 cm comes to 31.49 and is stored as 31 pixels.
    eventSystem->pixelDragThreshold =
        static_cast<int>(engine::Screen::Current().dpi * threshold / inchToCm);
}

float PhyscalDragThreshold::GetDragThresholdCM() const {
    if (!eventSystem) return 0.0f;
    return inchToCm / engine::Screen::Current().dpi *
           static_cast<float>(eventSystem->pixelDragThreshold);
}

void PhyscalDragThreshold::Reflect(engine::Archive& a) {
    a.Field("DragThresholdCM", DragThresholdCM);
}

}  // namespace salon
