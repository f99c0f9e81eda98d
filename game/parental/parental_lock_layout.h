#pragma once
// The scene's half of ParentalLockPanel: one arrangement of the gate (portrait or landscape)
// with the objects the panel writes to and the buttons it listens to.
#include <functional>
#include <vector>

#include "engine/core/object.h"

namespace engine {
class Archive;
class Button;
class Canvas;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace salon {

/// What a keypad or cancel button stands for: Cancel -2, Delete -1, the digits 0 to 9.
enum ButtonId : int { Cancel = -2, Delete = -1, Zero = 0, Nine = 9 };

struct ParentalLockButton {
    engine::Ref<engine::Button> _button;
    ButtonId _id = Zero;
    void Reflect(engine::Archive& archive);
};

struct ParentalLockKeypad {
    engine::Ref<engine::Transform> _transform;
    std::vector<ParentalLockButton> _buttons;
    void Reflect(engine::Archive& archive);
};

struct ParentalLockDigits {
    engine::Ref<engine::Transform> _transform;
    /// One field per digit to type; four for a year.
    std::vector<engine::Ref<engine::Text>> _texts;
    void Reflect(engine::Archive& archive);
};

struct ParentalLockLayout {
    engine::Ref<engine::GameObject> _root;
    engine::Ref<engine::Canvas> _canvas;
    /// The dimming cover over the screen behind the panel.
    engine::Ref<engine::GameObject> _overlay;
    ParentalLockKeypad _keypad;
    /// The panel itself; it is what shakes.
    engine::Ref<engine::Transform> _background;
    ParentalLockButton _cancel;
    engine::Ref<engine::Text> _hi;
    engine::Ref<engine::Text> _instructions;
    ParentalLockDigits _digits;
    engine::Ref<engine::Text> _information;
    void Reflect(engine::Archive& archive);

    /// The cancel button, then the keypad's.
    std::vector<const ParentalLockButton*> Buttons() const;
    void SetButtonsInteractable(bool interactable) const;
    void SetVisible(bool visible) const;
};

/// Reads or writes one record as a list of one, the only nesting scene files have.
void ReflectRecord(engine::Archive& archive, const char* name,
                   const std::function<void(engine::Archive&)>& reflect);

}  // namespace salon
