#pragma once
// The engine module behind all sound: owns the mixer and keeps every AudioSource in step with
// it. At the start of each frame (before Input) it hands the sources' settings to the mixer,
// lets the device move playback on, and reads positions and ended clips back, so isPlaying and
// time are stable for the whole frame. Variants: NullAudioDevice (engine clock, no output) and
// SdlAudioDevice (the sound card pulls). Install one with Audio::Install.
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/core/frame_phase.h"

namespace engine {

class AudioSource;

class AudioDevice : public EngineModule {
  public:
    AudioMixer& mixer() { return mixer_; }

    ModuleSlot slot() const override { return ModuleSlot::Audio; }
    void BeforePhase(FramePhase phase) override;

  protected:
    /// Moves playback on for a frame of `dt` seconds when the device keeps time itself.
    virtual void AdvanceClock(float dt) {}

  private:
    friend class AudioSource;
    void Register(AudioSource* source);
    void Unregister(AudioSource* source);

    AudioMixer mixer_;
    std::vector<AudioSource*> sources_;  // every source alive, in creation order
};

}  // namespace engine
