#pragma once
// The building blocks of the generated sounds: a mono buffer at a fixed rate and a handful
// of deterministic sources, filters and envelopes. Everything is plain arithmetic on
// samples so a sound is the same on every build.
#include <cstdint>
#include <vector>

namespace assetgen {

inline constexpr int kSoundRate = 22050;

class Sound {
  public:
    explicit Sound(float seconds);

    int size() const { return static_cast<int>(samples_.size()); }
    float time(int i) const { return static_cast<float>(i) / kSoundRate; }
    float& operator[](int i) { return samples_[i]; }
    const std::vector<float>& samples() const { return samples_; }

    /// Adds a sine whose frequency glides from `from` to `to` Hz, shaped by an attack and an
    /// exponential decay, starting at `start` seconds.
    void AddTone(float start, float from, float to, float amplitude, float attack, float decay);
    /// Adds white noise band-passed around `centre` Hz (resonance `q`), same envelope shape.
    void AddNoiseBurst(float start, float centre, float q, float amplitude, float attack,
                       float decay, std::uint32_t seed);
    /// Adds band-passed noise over the whole buffer (for loops), centre moving with `wobble`.
    void AddNoiseBed(float centre, float q, float amplitude, float wobbleHz, std::uint32_t seed);
    /// Adds a sung vowel: a buzzing voice source at a pitch gliding from `fromHz` to `toHz`
    /// through three formant filters moving from vowel `fromVowel` to `toVowel`, lasting
    /// `seconds` from `start`.
    void AddVoice(float start, float seconds, float fromHz, float toHz, char fromVowel,
                  char toVowel, float amplitude);
    /// Multiplies by 1 - depth + depth * (0.5 + 0.5 sin(2 pi rate t)): buzz and flutter.
    void Modulate(float rateHz, float depth);
    /// Scales so the loudest sample is `peak`.
    void Normalize(float peak);
    /// Blends the last `seconds` into the start and drops them, so the buffer loops seamlessly.
    void MakeLoop(float seconds);

  private:
    std::vector<float> samples_;
};

}  // namespace assetgen
