/*
 * Turns a finger's place on the track into the volume. Down and drag both go through ValueAt,
 * SetVolume and Show, so the sound follows the finger, while saving waits for OnPointerUp and so
 * happens once per touch.
 */
#include "game/grownups/volume_slider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/archive.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/audio/sound_manager.h"
#include "game/grownups/game_settings.h"

namespace salon {

void VolumeSlider::Reflect(engine::Archive& a) {
    a.Field("knob", knob);
    a.Field("fill", fill);
    a.Field("percent", percent);
}

void VolumeSlider::Start() {
    Show(GameSettings::GetVolume());
}

float VolumeSlider::ValueAt(glm::vec2 screenPoint) const {
    const auto* track = GetComponent<engine::RectTransform>();
    if (!track) return _value;
    const engine::Rect rect = track->rect();
    // A track without width would mean a division by zero, so the volume shown stays.
    if (rect.width <= 0.0f) return _value;
    const float x = track->ScreenToLocal(screenPoint).x;
    // rect.x is the left edge in the track's own space: with rect.x = -200, a width of 400 and x =
    // 100 the result is 300 / 400 = 0.75.
    return std::clamp((x - rect.x) / rect.width, 0.0f, 1.0f);
}

void VolumeSlider::OnPointerDown(engine::PointerEventData& e) {
    GameSettings::SetVolume(ValueAt(e.position));
    // Reads the volume back, so the knob shows what the settings hold rather than what was asked
    // for.
    Show(GameSettings::GetVolume());
}

void VolumeSlider::OnInitializePotentialDrag(engine::PointerEventData& e) {
    // The knob follows from the first pixel, not after the drag threshold.
    e.useDragThreshold = false;
}

void VolumeSlider::OnDrag(engine::PointerEventData& e) {
    GameSettings::SetVolume(ValueAt(e.position));
    Show(GameSettings::GetVolume());
}

void VolumeSlider::OnPointerUp(engine::PointerEventData&) {
    GameSettings::Save();
    // Heard at the volume just chosen.
    SoundManager::SharedInstance().PlaySoundClip("Sounds/ui_button_pressed");
}

void VolumeSlider::Show(float value) {
    _value = value;
    const auto* track = GetComponent<engine::RectTransform>();
    const float width = track ? track->rect().width : 0.0f;
    if (engine::RectTransform* k = knob.get()) k->SetAnchoredPosition({value * width, 0.0f});
    if (engine::RectTransform* f = fill.get()) f->SetSizeDelta({value * width, f->sizeDelta().y});
    if (engine::Text* t = percent.get())
        t->SetText(std::to_string(static_cast<int>(std::lround(value * 100.0f))) + "%");
}

}  // namespace salon
