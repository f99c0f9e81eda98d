#pragma once
// Plays one clip at a time on its object. Play restarts from the beginning; a clip that is
// not looping stops by itself at its end (isPlaying turns false and time goes back to 0 at
// the start of the frame after the device reached the end). Disabling or destroying the
// source stops it. Changes to volume, pitch and loop reach the mixer at the start of the next
// frame; Play, Stop, Pause, a new clip and a new time act at once (and so does a new
// group's volume, which the mixer holds).
#include <memory>
#include <string>

#include "engine/audio/audio_mixer.h"
#include "engine/core/component.h"

namespace engine {

class AudioClip;
class AudioDevice;

class AudioSource final : public Component {
  public:
    /// 0..1, default 1.
    float volume = 1.0f;
    /// Playback speed, default 1 (2 = twice as fast and an octave up).
    float pitch = 1.0f;
    bool loop = false;
    /// The mixer's sound group (AudioMixer::kGroupCount of them) whose volume scales this
    /// source; 0 by default. The game gives the groups their meaning.
    int group = 0;
    /// Play when the source is enabled (also on load). Off by default, so a source added in
    /// code or written without it stays quiet until asked.
    bool playOnAwake = false;

    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    /// Stops what was playing; null leaves the source silent.
    void SetClip(std::shared_ptr<AudioClip> clip);

    /// From the start, also when already playing or paused. Without a clip, or on a disabled
    /// source or inactive object (warning), nothing plays.
    void Play();
    /// Back to the start, silent.
    void Stop();
    /// Holds the position; UnPause goes on from there. isPlaying is false while paused.
    void Pause();
    void UnPause();

    bool isPlaying() const { return state_ == VoiceState::Playing; }
    /// Seconds into the clip; SetTime clamps to 0..length.
    float time() const;
    void SetTime(float seconds);
    /// The same in frames of the clip.
    int timeSamples() const { return static_cast<int>(position_); }
    void SetTimeSamples(int frames);

    ENGINE_COMPONENT_NAME(AudioSource)
    /// "clip" is the resource path of the clip ("Sounds/comb_select").
    void Reflect(Archive& archive) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    bool wantsUpdates() const override { return false; }

  private:
    friend class AudioDevice;
    VoiceSettings settings() const;
    void PushSettings();
    void ReadBack();
    void SetState(VoiceState state, double position);
    void Seek(double frames);

    std::shared_ptr<AudioClip> clip_;
    std::string clipPath_;  // the resource path the clip was loaded from in a scene file
    AudioDevice* device_ = nullptr;
    AudioMixer::VoiceId voice_ = 0;
    VoiceState state_ = VoiceState::Stopped;
    double position_ = 0.0;
};

}  // namespace engine
