/*
 * Plays one clip path on press and another on release, both exposed to the archive by Reflect.
 */
#include "game/ui/button_sound_fx.h"

#include "engine/core/archive.h"
#include "game/audio/sound_manager.h"

namespace salon {
namespace {

void Play(const std::string& path) {
    // Both handlers come through here, so this single test covers press and release.
    if (!path.empty()) SoundManager::SharedInstance().PlaySoundClip(path);
}

}  // namespace

void ButtonSoundFx::OnPointerDown(engine::PointerEventData&) {
    Play(TouchDownClipPath);
}

void ButtonSoundFx::OnPointerUp(engine::PointerEventData&) {
    Play(TouchUpClipPath);
}

void ButtonSoundFx::Reflect(engine::Archive& a) {
    a.Field("TouchUpClipPath", TouchUpClipPath);
    a.Field("TouchDownClipPath", TouchDownClipPath);
}

}  // namespace salon
