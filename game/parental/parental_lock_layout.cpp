/*
 * Passes the gate's scene references through the archive and gives the panel group operations on
 * one arrangement. The keypad, cancel and digits records each go through ReflectRecord, which
 * wraps them in a list. The operations on buttons and visibility skip references that are empty.
 */
#include "game/parental/parental_lock_layout.h"

#include "engine/core/archive.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace salon {

void ReflectRecord(engine::Archive& archive, const char* name,
                   const std::function<void(engine::Archive&)>& reflect) {
    // The list is offered with length one. The callback that receives a count does nothing, and an
    // entry after index 0 is passed over.
    archive.RecordListField(
        name, 1, [](std::size_t) {},
        [&](std::size_t index, engine::Archive& entry) {
            if (index == 0) reflect(entry);
        });
}

void ParentalLockButton::Reflect(engine::Archive& archive) {
    archive.Field("_button", _button);
    archive.Field("_id", _id);
}

void ParentalLockKeypad::Reflect(engine::Archive& archive) {
    archive.Field("_transform", _transform);
    archive.Field("_buttons", _buttons);
}

void ParentalLockDigits::Reflect(engine::Archive& archive) {
    archive.Field("_transform", _transform);
    archive.Field("_texts", _texts);
}

void ParentalLockLayout::Reflect(engine::Archive& archive) {
    archive.Field("_root", _root);
    archive.Field("_canvas", _canvas);
    archive.Field("_overlay", _overlay);
    ReflectRecord(archive, "_keypad", [this](engine::Archive& a) { _keypad.Reflect(a); });
    archive.Field("_background", _background);
    ReflectRecord(archive, "_cancel", [this](engine::Archive& a) { _cancel.Reflect(a); });
    archive.Field("_hi", _hi);
    archive.Field("_instructions", _instructions);
    ReflectRecord(archive, "_digits", [this](engine::Archive& a) { _digits.Reflect(a); });
    archive.Field("_information", _information);
}

// The pointers lead into this layout, so they hold only while it lives and `_keypad._buttons` is
// not resized. An entry's `_button` may be empty; callers have to check it.
std::vector<const ParentalLockButton*> ParentalLockLayout::Buttons() const {
    std::vector<const ParentalLockButton*> buttons{&_cancel};
    for (const ParentalLockButton& b : _keypad._buttons) buttons.push_back(&b);
    return buttons;
}

void ParentalLockLayout::SetButtonsInteractable(bool interactable) const {
    for (const ParentalLockButton* b : Buttons())
        if (b->_button) b->_button->SetInteractable(interactable);
}

// Leaves `_root` alone: the panel's SelectLayout decides which arrangement's root is active.
void ParentalLockLayout::SetVisible(bool visible) const {
    if (_canvas) _canvas->SetEnabled(visible);
    if (_overlay) _overlay->SetActive(visible);
}

}  // namespace salon
