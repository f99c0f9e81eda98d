/*
 * Answers each button event by playing a clip, after one shared lookup that yields null when the
 * animation component or the clip is missing.
 */
#include "game/ui/button_listener_with_animation.h"

#include "engine/anim/animation.h"
#include "engine/core/game_object.h"

namespace salon {

engine::Animation* ButtonListenerWithAnimation::AnimationWith(const char* clip) const {
    auto* animation = GetComponent<engine::Animation>();
    // The component is tested first, so GetClip is not called through null, and callers need only
    // one test.
    return animation && animation->GetClip(clip) ? animation : nullptr;
}

void ButtonListenerWithAnimation::ButtonHighlighted() {
    if (engine::Animation* animation = AnimationWith(kHighlightedClip))
        animation->Play(kHighlightedClip);
}

void ButtonListenerWithAnimation::ButtonNormal() {
    if (engine::Animation* animation = AnimationWith(kNormalClip)) animation->Play(kNormalClip);
}

void ButtonListenerWithAnimation::DidSelectButton() {
    if (engine::Animation* animation = AnimationWith(kSelectClip)) {
        animation->Stop();
        animation->Play(kSelectClip);
    }
    SelectAction();
}

}  // namespace salon
