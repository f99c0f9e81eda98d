/*
 * Grows the scale from its current value on press but restores it from one saved value.
 */
#include "game/ui/button_scale_fx.h"

#include "engine/core/transform.h"

namespace salon {

void ButtonScaleFx::OnEnable() {
    // Read afresh at each enabling, so a scale changed while disabled becomes the one restored.
    originalScale = transform()->localScale();
}

void ButtonScaleFx::Start() {
    ResetScale();
}

void ButtonScaleFx::OnDisable() {
    ResetScale();
}

void ButtonScaleFx::ResetScale() {
    transform()->SetLocalScale(originalScale);
}

void ButtonScaleFx::OnPointerDown(engine::PointerEventData&) {
    transform()->SetLocalScale(transform()->localScale() * kPressedScale);
}

void ButtonScaleFx::OnPointerUp(engine::PointerEventData&) {
    ResetScale();
}

}  // namespace salon
