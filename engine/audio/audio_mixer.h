#pragma once
// Sums the playing voices into interleaved stereo float at 44100 Hz. The audio device's thread
// pulls with Mix while the main thread starts, stops and changes voices: one mutex guards the
// voices, held for the length of one pull (a few hundred frames of adding).
//
// A voice is one source's playback: its clip, settings and position in frames. Positions move
// only in Mix and Advance; the main thread reads them back once a frame.
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace engine {

class AudioClip;

enum class VoiceState { Stopped, Playing, Paused };

struct VoiceSettings {
    std::shared_ptr<const AudioClip> clip;
    /// 0..1 (clamped when mixed).
    float volume = 1.0f;
    /// Playback speed, 1 = as recorded; 0 or less holds the position.
    float pitch = 1.0f;
    bool loop = false;
    /// Which of the mixer's sound groups scales it (0..AudioMixer::kGroupCount-1; any other
    /// number mixes as group 0). The game names the groups.
    int group = 0;
};

struct VoiceStatus {
    VoiceState state = VoiceState::Stopped;
    /// Frames into the clip; fractional when the pitch is not 1.
    double position = 0.0;
};

class AudioMixer {
  public:
    using VoiceId = std::uint32_t;
    /// Sound groups, each with a volume of its own (effects, voices, music...).
    static constexpr int kGroupCount = 4;

    /// A new stopped voice without a clip. Ids of removed voices are reused.
    VoiceId AddVoice();
    void RemoveVoice(VoiceId id);

    /// Replaces clip and settings; keeps state and position.
    void SetSettings(VoiceId id, const VoiceSettings& settings);
    /// Replaces the settings and changes the state, and the position when `position` is given,
    /// in one step, so the device never plays a frame of a new clip at the old position or of
    /// the old volume after a Play. Stopping does not move the position by itself.
    void SetState(VoiceId id, const VoiceSettings& settings, VoiceState state,
                  std::optional<double> position = std::nullopt);
    VoiceStatus status(VoiceId id) const;
    /// Voices that are playing a clip (for tests and the state dump).
    int playingVoiceCount() const;

    /// Scales everything; values outside 0..1 are kept but mixed as clamped (a fade may push
    /// it below zero, which stays silent).
    void SetMasterVolume(float volume);
    float masterVolume() const;
    /// Scales the voices of one group, on top of their own volume and the master volume, from
    /// the next pull on; clamped to 0..1. A group outside 0..kGroupCount-1 is ignored.
    void SetGroupVolume(int group, float volume);
    /// 1 until set; 0 for a group outside the range.
    float groupVolume(int group) const;

    /// Writes `frames` stereo frames (2 * frames floats, overwritten, not added to) and moves
    /// every playing voice on: looping voices wrap to the start, others stop at their end and
    /// go back to position 0.
    void Mix(float* out, int frames);
    /// Moves the voices on as Mix would, without producing sound (the null device).
    void Advance(int frames);

  private:
    struct Voice {
        VoiceSettings settings;
        VoiceStatus status;
        bool used = false;
    };

    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    float masterVolume_ = 1.0f;
    std::array<float, kGroupCount> groupVolumes_{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace engine
