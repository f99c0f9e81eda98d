/*
 * Keeps a pressed and an interactable flag and shows them as a tint on the target graphic. The
 * methods that change a flag call ApplyTint afterwards, and a click raises onClick.
 */
#include "engine/ui/button.h"

#include "engine/core/archive.h"
#include "engine/ui/graphic.h"

namespace engine {

void Button::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Button::OnEnable() {
    pressed_ = false;
    ApplyTint();
}

void Button::OnDisable() {
    // Clears a press whose release will not arrive while the button is off.
    pressed_ = false;
    ApplyTint();
}

void Button::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable) pressed_ = false;
    ApplyTint();
}

void Button::ApplyTint() {
    Graphic* g = targetGraphic.get();
    if (!g) return;
    g->tint = !interactable_ ? disabledColor : pressed_ ? pressedColor : normalColor;
}

void Button::OnPointerDown(PointerEventData&) {
    if (!interactable_) return;
    pressed_ = true;
    ApplyTint();
}

void Button::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ApplyTint();
}

void Button::OnPointerClick(PointerEventData&) {
    // Checked again because the button may be turned off between press and click.
    if (interactable_ && isActiveAndEnabled()) onClick.Raise();
}

void Button::Reflect(Archive& a) {
    a.Field("interactable", interactable_);
    a.Field("normalColor", normalColor);
    a.Field("pressedColor", pressedColor);
    a.Field("disabledColor", disabledColor);
    a.Field("targetGraphic", targetGraphic);
    // Reading writes the fields directly, bypassing SetInteractable, so the tint is renewed here.
    if (a.isReading()) ApplyTint();
}

}  // namespace engine
