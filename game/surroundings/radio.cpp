/*
 * Toggles the song on this object's AudioSource and shows or hides `notes` to match.
 */
#include "game/surroundings/radio.h"

#include "engine/audio/audio_source.h"
#include "engine/core/archive.h"
#include "engine/core/game_object.h"
#include "game/audio/sound_group.h"

namespace salon {

void Radio::OnEnable() {
    ButtonListenerWithAnimation::OnEnable();
    auto* source = GetComponent<engine::AudioSource>();
    if (source) source->group = kSoundGroupMusic;
    // Without a source this passes false, so the notes are hidden.
    ShowNotes(source && source->isPlaying());
}

void Radio::SelectAction() {
    auto* source = GetComponent<engine::AudioSource>();
    if (!source) return;
    if (source->isPlaying())
        source->Stop();
    else
        source->Play();
    // Asks the source again instead of assuming success, so the notes stay hidden if playing did
    // not begin.
    ShowNotes(source->isPlaying());
}

void Radio::ShowNotes(bool playing) {
    if (notes) notes->SetActive(playing);
}

void Radio::Reflect(engine::Archive& a) {
    a.Field("sceneToLoad", sceneToLoad);
    a.Field("notes", notes);
}

}  // namespace salon
