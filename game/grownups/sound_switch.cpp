/*
 * Shows one on/off setting as a sliding knob and flips it on each tap. Start reads the stored
 * state and places the knob without motion; Toggle then flips the local copy, stores and saves it,
 * and slides the knob, so _on and the setting change together.
 */
#include "game/grownups/sound_switch.h"

#include "engine/core/archive.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/grownups/game_settings.h"
#include "game/grownups/touch_answer.h"

namespace salon {
namespace {

constexpr engine::Color kOnColor{0.2f, 0.72f, 0.55f, 1.0f};
constexpr engine::Color kOffColor{0.72f, 0.74f, 0.78f, 1.0f};
constexpr const char* kSlideTween = "SoundSwitchSlide";

}  // namespace

void SoundSwitch::Reflect(engine::Archive& a) {
    a.Field("setting", setting);
    a.Field("knob", knob);
}

void SoundSwitch::Awake() {
    if (auto* button = GetComponent<engine::Button>())
        Listen(button->onClick, [this] { Toggle(); });
    else
        engine::Log::Warning("SoundSwitch on " + name() + " has no Button");
}

void SoundSwitch::Start() {
    _on = GameSettings::GetSwitch(setting);
    Show(false);
}

void SoundSwitch::Toggle() {
    _on = !_on;
    GameSettings::SetSwitch(setting, _on);
    GameSettings::Save();
    Show(true);
    // Comes last, so the click is played with the new setting already applied to the sound.
    AnswerTouch(gameObject());
}

void SoundSwitch::Show(bool animated) {
    if (auto* track = GetComponent<engine::Image>()) track->color = _on ? kOnColor : kOffColor;
    engine::RectTransform* k = knob.get();
    if (!k) return;
    // On puts the knob at x = 38, off at x = -38.
    const glm::vec2 to(_on ? kKnobTravel : -kKnobTravel, 0.0f);
    // A slide still running from an earlier tap would go on moving the knob towards its old end,
    // so it is stopped first.
    engine::Tween::Stop(k->gameObject(), kSlideTween);
    if (animated)
        engine::Tween::MoveAnchoredPositionTo(k, to,
                                              {.time = kSlideSeconds,
                                               .easeType = engine::EaseType::EaseOutBack,
                                               .name = kSlideTween});
    else
        k->SetAnchoredPosition(to);
}

}  // namespace salon
