#pragma once
// A ButtonListener that answers with its object's animation clips "button_highlighted",
// "button_normal" and "button_select" (each only when the object has it), then runs its own
// action on select, clip or not.
#include "game/ui/button_listener.h"

namespace engine {
class Animation;
}

namespace salon {

class ButtonListenerWithAnimation : public ButtonListener {
  public:
    static constexpr const char* kHighlightedClip = "button_highlighted";
    static constexpr const char* kNormalClip = "button_normal";
    static constexpr const char* kSelectClip = "button_select";

    void ButtonHighlighted() override;
    void ButtonNormal() override;
    /// Stops every clip and plays "button_select", then SelectAction.
    void DidSelectButton() override;
    /// The button's action, run after the select clip has started; nothing here.
    virtual void SelectAction() {}

  private:
    /// The object's animation player when it has the clip, else null.
    engine::Animation* AnimationWith(const char* clip) const;
};

}  // namespace salon
