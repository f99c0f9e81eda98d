/*
 * Plays a jingle together with the logo's entrance, then a looping drum track. Preparation runs
 * once, from Start or from the first PlayAmbient, whichever comes first, and leaves the logo's
 * clip playing at speed 0. PlayAmbient releases the clip and starts a routine that waits for the
 * jingle to end.
 */
#include "game/audio/ambient_music.h"

#include "engine/anim/animation.h"
#include "engine/anim/animation_state.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "game/audio/sound_group.h"

namespace salon {

void AmbientMusic::Start() {
    Prepare();
}

void AmbientMusic::Prepare() {
    if (_prepared) return;
    _prepared = true;
    jingle = gameObject()->AddComponent<engine::AudioSource>();
    jingle->group = kSoundGroupMusic;
    jingle->SetClip(engine::Resources::Load<engine::AudioClip>(kJingleClip));
    logo = engine::GameObject::Find(kLogoName);
    SetLogoSpeed(0.0f);
    if (engine::Animation* animation = LogoAnimation()) animation->Play(kLogoClip);
}

engine::Animation* AmbientMusic::LogoAnimation() const {
    return logo ? logo->GetComponent<engine::Animation>() : nullptr;
}

// Does nothing when the logo, its Animation or the clip is absent, so the music does not depend on
// them.
void AmbientMusic::SetLogoSpeed(float speed) const {
    engine::Animation* animation = LogoAnimation();
    if (engine::AnimationState* entrance = animation ? animation->GetState(kLogoClip) : nullptr)
        entrance->speed = speed;
}

void AmbientMusic::PlayAmbient() {
    // Asked for before this component started: it gets ready first.
    Prepare();
    jingle->Play();
    SetLogoSpeed(1.0f);
    StartRoutine(initDrumLoop());
}

// The wait also ends when the jingle source is gone. The drum source is added only afterwards, so
// drumloop stays empty until then.
engine::Routine AmbientMusic::initDrumLoop() {
    while (jingle && jingle->isPlaying()) co_await engine::WaitForEndOfFrame();
    drumloop = gameObject()->AddComponent<engine::AudioSource>();
    drumloop->SetClip(engine::Resources::Load<engine::AudioClip>(kDrumLoopClip));
    drumloop->loop = true;
    drumloop->group = kSoundGroupMusic;
    drumloop->Play();
}

}  // namespace salon
