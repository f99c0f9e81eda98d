/*
 * Syncs sources with the mixer once per frame, before Input. Settings go out before the clock
 * moves so that the step uses them, and ReadBack comes last to see its result.
 */
#include "engine/audio/audio_device.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"

namespace engine {

void AudioDevice::BeforePhase(FramePhase phase) {
    if (phase != FramePhase::Input) return;
    for (AudioSource* s : sources_) s->PushSettings();
    AdvanceClock(Engine::Current().time().deltaTime());
    for (AudioSource* s : sources_) s->ReadBack();
}

void AudioDevice::Register(AudioSource* source) {
    sources_.push_back(source);
}

void AudioDevice::Unregister(AudioSource* source) {
    std::erase(sources_, source);
}

}  // namespace engine
