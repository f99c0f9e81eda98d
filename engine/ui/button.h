#pragma once
// A pressable element: raises onClick when a finger goes down and comes up on it without
// dragging something else in between. While pressed its target graphic is tinted with
// pressedColor; a button that is not interactable shows disabledColor and ignores fingers.
//
//   button->onClick.Subscribe([this] { OnButtonPressed(kZero); });
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/event_handlers.h"

namespace engine {

class Graphic;

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
  public:
    Event<> onClick;

    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    /// Tinted by the button; the Graphic on the same object when not set.
    Ref<Graphic> targetGraphic;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    bool pressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;

    ENGINE_COMPONENT_NAME(Button)
    void Reflect(Archive& archive) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool wantsUpdates() const override { return false; }

  private:
    void ApplyTint();

    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace engine
