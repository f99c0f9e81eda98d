/*
 * Fills a mono sample buffer by adding tones, filtered noise and voices to it, then reshapes the
 * whole buffer by filtering, fading or scaling. The sources with a start time count from that
 * start and ask Slot where each sample lands, which is where loops wrap and one-shots stop. Rates
 * that run over the whole clip go through Periodic to fit a loop, and filters that do so use
 * WarmUp to settle. Sources sum without clipping, so Normalize belongs last, after any fade.
 */
#include "sound_synth.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

#include "noise.h"

namespace assetgen {
namespace {

constexpr float kPi = 3.14159265f;
constexpr float kTau = 2.0f * kPi;

// Silence after ten time constants of a decay is below what 16 bits can hold.
constexpr float kDecaysToSilence = 10.0f;

// A raised cosine up and an exponential down; both give 1 at t = attack, so they join without a
// step. A zero attack never reaches the division, because t < attack is then false. With attack
// 0.004 and decay 0.06 the value is 0.5 at 0.002 s and about 0.37 at 0.064 s.
float Envelope(float t, float attack, float decay) {
    if (t < 0.0f) return 0.0f;
    if (t < attack) return 0.5f - 0.5f * std::cos(kPi * t / attack);
    return std::exp(-(t - attack) / decay);
}

// A state-variable filter in trapezoidal form (Zavalishin): stable at every tuning below
// half the rate, and cheap to retune every sample.
class StateVariableFilter {
  public:
    StateVariableFilter(float hz, float q) { Tune(hz, q); }
    void Tune(float hz, float q) {
        // The clamp keeps tan away from its pole at half the rate: the top is 0.45 * 44100 = 19845
        // Hz, and a higher request is tuned there.
        const float g = std::tan(kPi * std::clamp(hz, 20.0f, 0.45f * kSoundRate) / kSoundRate);
        k_ = 1.0f / std::max(q, 0.3f);
        a1_ = 1.0f / (1.0f + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }
    void Step(float in) {
        const float v3 = in - ic2_;
        band_ = a1_ * ic1_ + a2_ * v3;
        low_ = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2.0f * band_ - ic1_;
        ic2_ = 2.0f * low_ - ic2_;
    }
    /// Unit gain at the centre, whatever the resonance.
    float band() const { return k_ * band_; }
    float low() const { return low_; }

  private:
    float k_ = 1.0f, a1_ = 0.0f, a2_ = 0.0f, a3_ = 0.0f;
    float ic1_ = 0.0f, ic2_ = 0.0f, band_ = 0.0f, low_ = 0.0f;
};

// Formant frequencies of the vowels a, e, i, o, u (and m, a closed hum), of a grown man.
glm::vec3 Formants(char vowel) {
    switch (vowel) {
        case 'a':
            return {850.0f, 1300.0f, 2700.0f};
        case 'e':
            return {500.0f, 2000.0f, 2800.0f};
        case 'i':
            return {330.0f, 2500.0f, 3200.0f};
        case 'o':
            return {520.0f, 900.0f, 2600.0f};
        case 'u':
            return {360.0f, 800.0f, 2400.0f};
        default:
            return {280.0f, 1000.0f, 2300.0f};
    }
}

float White(std::uint32_t seed, long i) {
    return Hash01(seed, static_cast<std::uint32_t>(i)) * 2.0f - 1.0f;
}

}  // namespace

Sound::Sound(float seconds, bool loops)
    : samples_(static_cast<std::size_t>(std::max(seconds, 0.0f) * kSoundRate), 0.0f),
      loops_(loops) {}

Sound::Sound(float seconds) : Sound(seconds, false) {}

Sound Sound::Loop(float seconds) {
    return Sound(seconds, true);
}

int Sound::Slot(long i) const {
    const long n = size();
    if (n == 0) return -1;
    // The remainder of a negative number is negative or zero in C++, so n is added and the
    // remainder taken again: with n = 100, i = -1 gives -1, then 99, the last sample.
    if (loops_) return static_cast<int>(((i % n) + n) % n);
    return i >= 0 && i < n ? static_cast<int>(i) : -1;
}

float Sound::Periodic(float hz) const {
    if (!loops_ || size() == 0) return hz;
    // A 2 s loop asked for 3.3 Hz would hold 6.6 cycles; it gets 7, so 3.5 Hz. A rate of 0 becomes
    // one cycle, so a caller that means "off" must test the rate itself.
    return std::max(1.0f, std::round(hz * seconds())) / seconds();
}

void Sound::AddTone(float start, float from, float to, float amplitude, float attack, float decay) {
    const long first = std::lround(start * kSoundRate);
    const long length =
        std::min<long>(size(), std::lround((attack + kDecaysToSilence * decay) * kSoundRate));
    const float glide = attack + 3.0f * decay;
    float phase = 0.0f;
    for (long k = 0; k < length; ++k) {
        const int i = Slot(first + k);
        if (i < 0) break;
        const float t = time(static_cast<int>(k));
        // The phase is summed step by step so that a changing pitch does not make it jump. The
        // power gives equal musical intervals in equal times: halfway from 440 to 880 Hz the pitch
        // is about 622. Both ends must be above zero, and the pitch holds at `to` once the glide
        // is over.
        phase += kTau * from * std::pow(to / from, std::min(1.0f, t / glide)) / kSoundRate;
        samples_[i] += amplitude * Envelope(t, attack, decay) * std::sin(phase);
    }
}

void Sound::AddNoiseBurst(float start, float centre, float q, float amplitude, float attack,
                          float decay, std::uint32_t seed) {
    StateVariableFilter filter(centre, q);
    const long first = std::lround(start * kSoundRate);
    const long length =
        std::min<long>(size(), std::lround((attack + kDecaysToSilence * decay) * kSoundRate));
    for (long k = 0; k < length; ++k) {
        const int i = Slot(first + k);
        if (i < 0) break;
        filter.Step(White(seed, k));
        samples_[i] +=
            amplitude * Envelope(time(static_cast<int>(k)), attack, decay) * filter.band();
    }
}

void Sound::AddHum(float hz, float amplitude, float phase) {
    // Whole cycles per loop make the phase at the end meet the start; the phase is kept in
    // double so long clips do not drift.
    const double step = 2.0 * 3.14159265358979 * Periodic(hz) / kSoundRate;
    for (int i = 0; i < size(); ++i)
        samples_[i] += amplitude * static_cast<float>(std::sin(step * i + phase));
}

void Sound::AddNoiseBed(float centre, float q, float amplitude, float wobbleHz,
                        std::uint32_t seed) {
    StateVariableFilter filter(centre, q);
    const float wobble = Periodic(wobbleHz);
    // In a loop this runs one full lap before sample 0, with Slot turning j = -1 into the last
    // sample, and only the second lap is added. The noise is drawn by slot, so both laps hear the
    // same noise and the filter arrives at sample 0 already settled on the clip's end.
    for (long j = -WarmUp(); j < size(); ++j) {
        const int i = Slot(j);
        // Tests the requested rate, not `wobble`: in a loop Periodic turns 0 into one cycle, which
        // would sway a bed meant to be steady.
        if (wobbleHz > 0.0f)
            filter.Tune(centre * (1.0f + 0.25f * std::sin(kTau * wobble * time(i))), q);
        filter.Step(White(seed, i));
        if (j >= 0) samples_[i] += amplitude * filter.band();
    }
}

void Sound::AddVoice(const Syllable& s, const Timbre& timbre, float amplitude) {
    StateVariableFilter f1(1.0f, 6.0f), f2(1.0f, 8.0f), f3(1.0f, 10.0f), air(2500.0f, 1.0f);
    const glm::vec3 a = Formants(s.fromVowel) * timbre.formantScale;
    const glm::vec3 b = Formants(s.toVowel) * timbre.formantScale;
    const long first = std::lround(s.start * kSoundRate);
    const long length = std::lround(s.seconds * kSoundRate);
    float phase = 0.0f;
    bool strongPulse = true;
    for (long k = 0; k < length; ++k) {
        const int i = Slot(first + k);
        if (i < 0) break;
        const float t = time(static_cast<int>(k));
        const float u = t / s.seconds;
        const float pitch = (s.fromHz + (s.toHz - s.fromHz) * u) *
                            (1.0f + timbre.vibrato * std::sin(kTau * timbre.vibratoHz * t));
        // The phase counts cycles, not radians, and the source falls from 1 towards -1 within
        // each. With growl 0.4 the pulses alternate between 1 and 0.6, a pattern that repeats
        // every two cycles and so adds a tone an octave below.
        phase += pitch / kSoundRate;
        if (phase >= 1.0f) {
            phase -= 1.0f;
            strongPulse = !strongPulse;
        }
        const float pulse = strongPulse ? 1.0f : 1.0f - timbre.growl;
        const float noise = White(static_cast<std::uint32_t>(s.fromHz), k);
        const float source = pulse * (1.0f - 2.0f * phase) + timbre.breath * noise;
        const glm::vec3 formants = a + (b - a) * u;
        f1.Tune(formants.x, 6.0f);
        f2.Tune(formants.y, 8.0f);
        f3.Tune(formants.z, 10.0f);
        f1.Step(source);
        f2.Step(source);
        f3.Step(source);
        air.Step(noise);
        const float voiced = f1.band() + 0.5f * f2.band() + 0.25f * f3.band();
        // The consonant leads in for the first fifth of the syllable while the vowel swells.
        const float lead = std::max(0.0f, 1.0f - u * 5.0f);
        float consonant = 0.0f;
        if (s.onset == 'h') consonant = 0.5f * lead * air.band();
        if (s.onset == 's') consonant = 0.35f * lead * noise;
        const float swell = s.onset == 'h' || s.onset == 's' ? 1.0f - lead : 1.0f;
        // Rises over 0.03 s and falls over the last 0.06 s: a 0.3 s syllable is at full level from
        // 0.03 to 0.24 s.
        const float envelope = std::min(1.0f, t / 0.03f) * std::min(1.0f, (s.seconds - t) / 0.06f);
        samples_[i] += amplitude * envelope * (swell * voiced + consonant);
    }
}

void Sound::Mix(const Sound& other) {
    const int n = std::min(size(), other.size());
    for (int i = 0; i < n; ++i) samples_[i] += other.samples_[i];
}

void Sound::Modulate(float rateHz, float depth) {
    const float rate = Periodic(rateHz);
    for (int i = 0; i < size(); ++i)
        samples_[i] *= 1.0f - depth + depth * (0.5f + 0.5f * std::sin(kTau * rate * time(i)));
}

void Sound::LowPass(float hz) {
    StateVariableFilter filter(hz, 0.7071f);
    const std::vector<float> in = samples_;
    for (long j = -WarmUp(); j < size(); ++j) {
        const int i = Slot(j);
        filter.Step(in[i]);
        if (j >= 0) samples_[i] = filter.low();
    }
}

void Sound::FadeEdges(float in, float out) {
    const int fadeIn = std::min(size(), static_cast<int>(in * kSoundRate));
    const int fadeOut = std::min(size(), static_cast<int>(out * kSoundRate));
    // The very first sample gets a gain of 0. A fade of 0.002 s covers 88 samples, and one of no
    // samples skips the loop, so there is no division by zero.
    for (int i = 0; i < fadeIn; ++i)
        samples_[i] *= 0.5f - 0.5f * std::cos(kPi * static_cast<float>(i) / fadeIn);
    for (int i = 0; i < fadeOut; ++i)
        samples_[size() - 1 - i] *= 0.5f - 0.5f * std::cos(kPi * static_cast<float>(i) / fadeOut);
}

void Sound::Normalize(float peak) {
    float loudest = 0.0f;
    for (float s : samples_) loudest = std::max(loudest, std::abs(s));
    // An empty or silent clip stays as it is; dividing by its peak of 0 would turn silence into
    // NaN.
    if (loudest <= 0.0f) return;
    for (float& s : samples_) s *= peak / loudest;
}

}  // namespace assetgen
