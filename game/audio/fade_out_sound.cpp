/*
 * Ramps a source's volume in steps, run by a routine on a fader component beside the source. The
 * static calls attach a fader bound to one source; it changes the volume step by step and then
 * destroys itself.
 */
#include "game/audio/fade_out_sound.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"

namespace salon {

namespace {
// The fader of this very source: several sources (the tool loops) share one object, and
// cancelling a neighbour's fade-out would leave that neighbour sounding forever.
FadeOutSound* FaderOf(engine::AudioSource* source) {
    for (FadeOutSound* fader : source->gameObject()->GetComponents<FadeOutSound>())
        if (fader->audioSource == source) return fader;
    return nullptr;
}

FadeOutSound* AddFader(engine::AudioSource* source) {
    auto* fader = source->gameObject()->AddComponent<FadeOutSound>();
    fader->audioSource = source;
    return fader;
}
}  // namespace

void FadeOutSound::FadeOutAudioSource(engine::AudioSource* source) {
    if (!source || !source->isPlaying()) return;
    AddFader(source)->Fade(kFadeTime);
}

void FadeOutSound::FadeInAudioSource(engine::AudioSource* source) {
    if (!source) return;
    if (FadeOutSound* running = FaderOf(source)) {
        // The step routines are stopped before the new fade begins, so the old fader cannot lower
        // the volume or stop the source halfway through the fade-in.
        running->Cancel();
        engine::Destroy(running);
    }
    source->volume = 0.0f;
    source->Play();
    AddFader(source)->FadeIn(kFadeTime);
}

void FadeOutSound::Fade(float time) {
    _fadeOut = StartRoutine(FadeOutSteps(time));
}

void FadeOutSound::FadeIn(float time) {
    _fadeIn = StartRoutine(FadeInSteps(time));
}

void FadeOutSound::Cancel() {
    StopRoutine(_fadeOut);
    StopRoutine(_fadeIn);
}

engine::Routine FadeOutSound::FadeOutSteps(float time) {
    for (int step = 0; step < kSteps; ++step) {
        // With a time of 0.1 s each of the ten steps waits 0.01 s and takes off 0.1.
        co_await engine::WaitForSeconds(time / kSteps);
        if (audioSource) audioSource->volume -= 1.0f / kSteps;
    }
    if (audioSource) {
        // The volume returns to 1 only after the stop, so the reset is not heard and a later plain
        // Play starts at full volume.
        audioSource->volume = 0.0f;
        audioSource->Stop();
        audioSource->volume = 1.0f;
    }
    engine::Destroy(this);
}

engine::Routine FadeOutSound::FadeInSteps(float time) {
    for (int step = 0; step < kSteps; ++step) {
        co_await engine::WaitForSeconds(time / kSteps);
        if (audioSource) audioSource->volume += 1.0f / kSteps;
    }
    // Ten additions of 0.1 need not give exactly 1 in floating point, so the final volume is set
    // outright.
    if (audioSource) audioSource->volume = 1.0f;
    engine::Destroy(this);
}

}  // namespace salon
