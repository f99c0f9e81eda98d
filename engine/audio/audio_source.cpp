/*
 * Keeps a local copy of the state and position of one mixer voice. Playing, stopping, pausing,
 * seeking and changing the clip all go through SetState, which updates the copy and sends it on
 * with the settings. ReadBack copies the other way, which is how a clip that ran out in the mixer
 * becomes Stopped here. Without a current engine there is no voice, and only the copy changes.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/archive.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace engine {

AudioSource::AudioSource() {
    if (!Engine::HasCurrent()) return;
    device_ = &Audio::device();
    voice_ = device_->mixer().AddVoice();
    device_->Register(this);
}

AudioSource::~AudioSource() {
    if (!device_) return;
    device_->Unregister(this);
    // Last, because the mixer may give the id to another source from here on.
    device_->mixer().RemoveVoice(voice_);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again neither interrupts playback nor forgets its path.
    if (clip == clip_) return;
    clip_ = std::move(clip);
    clipPath_.clear();
    SetState(VoiceState::Stopped, 0.0);
}

void AudioSource::Play() {
    if (!clip_) return;
    if (!isActiveAndEnabled()) {
        Log::Warning("audio source on " + name() +
                     " not played: it is disabled or its object inactive");
        return;
    }
    SetState(VoiceState::Playing, 0.0);
}

void AudioSource::Stop() {
    SetState(VoiceState::Stopped, 0.0);
}

void AudioSource::Pause() {
    if (state_ == VoiceState::Playing) SetState(VoiceState::Paused, position_);
}

void AudioSource::UnPause() {
    if (state_ == VoiceState::Paused) SetState(VoiceState::Playing, position_);
}

float AudioSource::time() const {
    return static_cast<float>(position_ / AudioClip::kFrequency);
}

void AudioSource::SetTime(float seconds) {
    Seek(static_cast<double>(seconds) * AudioClip::kFrequency);
}

void AudioSource::SetTimeSamples(int frames) {
    Seek(frames);
}

// Keeps the state, so a playing source goes on from the new place. Without a clip the length is 0
// and every seek lands on 0.
void AudioSource::Seek(double frames) {
    const double length = clip_ ? clip_->samples() : 0.0;
    SetState(state_, std::clamp(frames, 0.0, length));
}

void AudioSource::SetState(VoiceState state, double position) {
    state_ = state;
    position_ = position;
    // With the settings: a Play right after changing the volume must not start at the old one.
    if (device_) device_->mixer().SetState(voice_, settings(), state, position);
}

VoiceSettings AudioSource::settings() const {
    return {clip_, volume, pitch, loop, group};
}

void AudioSource::PushSettings() {
    if (device_) device_->mixer().SetSettings(voice_, settings());
}

// Uses device_ unchecked, so call it only on a source that has a voice.
void AudioSource::ReadBack() {
    const VoiceStatus status = device_->mixer().status(voice_);
    state_ = status.state;
    position_ = status.position;
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Reflect(Archive& archive) {
    // A clip set in code has no path, so its name is written instead.
    std::string path = clipPath_.empty() && clip_ ? clip_->name() : clipPath_;
    archive.Field("clip", path);
    if (archive.isReading() && path != clipPath_) {
        SetClip(path.empty() ? nullptr : Resources::Load<AudioClip>(path));
        // After SetClip, which clears the path. It is kept even if loading gave no clip, so saving
        // writes it out again.
        clipPath_ = path;
    }
    archive.Field("loop", loop);
    archive.Field("volume", volume);
    archive.Field("pitch", pitch);
    archive.Field("group", group);
    archive.Field("playOnAwake", playOnAwake);
}

}  // namespace engine
