#pragma once
// The building blocks of the generated sounds: a mono buffer at a fixed rate and a handful
// of deterministic sources, filters and envelopes. Everything is plain arithmetic on
// samples so a sound is the same on every build.
//
// A sound is a one-shot or a loop. In a loop time is circular: whatever is added wraps round
// the end into the start, noise and filters run as if the clip had always been repeating,
// and steady tones and modulation rates are rounded to whole cycles of the clip's length,
// so the last sample leads into the first like any two neighbours.
#include <cstdint>
#include <vector>

namespace assetgen {

inline constexpr int kSoundRate = 44100;

/// The colour of a voice, whatever it says.
struct Timbre {
    float formantScale = 1.0f;  // a smaller person has a smaller mouth: higher formants
    float breath = 0.1f;        // airy noise beside the voiced buzz, 0..1
    float growl = 0.0f;         // every other glottal pulse weaker: a rough, deep undertone
    float vibrato = 0.02f;      // pitch wobble, a fraction of the pitch
    float vibratoHz = 5.5f;
};

/// One sung syllable: the pitch glides from `fromHz` to `toHz` and the mouth from vowel
/// `fromVowel` to `toVowel` (a, e, i, o, u, or m for closed lips). `onset` 'h' breathes
/// into it, 's' hisses into it, anything else starts on the vowel.
struct Syllable {
    float start, seconds;
    float fromHz, toHz;
    char fromVowel, toVowel;
    char onset = ' ';
};

class Sound {
  public:
    /// A one-shot of `seconds`, silent.
    explicit Sound(float seconds);
    /// A loop of `seconds` (rounded down to whole samples), silent.
    static Sound Loop(float seconds);

    bool loops() const { return loops_; }
    int size() const { return static_cast<int>(samples_.size()); }
    float seconds() const { return static_cast<float>(size()) / kSoundRate; }
    float time(int i) const { return static_cast<float>(i) / kSoundRate; }
    const std::vector<float>& samples() const { return samples_; }

    /// A sine from `start` seconds: it rises over `attack` and dies away with time constant
    /// `decay`, its pitch gliding from `from` to `to` Hz (evenly in pitch) over attack plus
    /// three decays. A one-shot drops what falls past its end; a loop wraps it round.
    void AddTone(float start, float from, float to, float amplitude, float attack, float decay);
    /// White noise band-passed around `centre` Hz (resonance `q`), with AddTone's envelope.
    void AddNoiseBurst(float start, float centre, float q, float amplitude, float attack,
                       float decay, std::uint32_t seed);
    /// A steady sine over the whole sound, starting at `phase` radians.
    void AddHum(float hz, float amplitude, float phase = 0.0f);
    /// Band-passed noise over the whole sound, its centre swaying by a quarter `wobbleHz`
    /// times a second.
    void AddNoiseBed(float centre, float q, float amplitude, float wobbleHz, std::uint32_t seed);
    /// A sung syllable in the voice `timbre`: a buzzing source through three formants.
    void AddVoice(const Syllable& syllable, const Timbre& timbre, float amplitude);

    /// Adds `other` sample by sample, as far as both reach.
    void Mix(const Sound& other);

    /// Multiplies by 1 - depth + depth * (0.5 + 0.5 sin(2 pi rate t)): buzz and flutter.
    void Modulate(float rateHz, float depth);
    /// Softens everything above `hz` (two poles, no resonance).
    void LowPass(float hz);
    /// Raised-cosine fades over the first `in` and the last `out` seconds of a one-shot, so it
    /// starts and ends without a click.
    void FadeEdges(float in, float out);
    /// Scales so the loudest sample is `peak`.
    void Normalize(float peak);

  private:
    Sound(float seconds, bool loops);
    /// Sample index `i` of circular time in a loop; -1 past the end of a one-shot.
    int Slot(long i) const;
    /// `hz`, in a loop rounded to a whole number (at least one) of cycles per length.
    float Periodic(float hz) const;
    /// How many samples before the start a filter over the whole sound runs to settle: a
    /// loop's filters start from the sound's own end.
    int WarmUp() const { return loops_ ? size() : 0; }

    std::vector<float> samples_;
    bool loops_;
};

}  // namespace assetgen
