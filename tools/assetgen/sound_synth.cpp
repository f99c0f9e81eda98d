#include "sound_synth.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

#include "noise.h"

namespace assetgen {
namespace {

constexpr float kTau = 6.2831853f;

float Envelope(float t, float attack, float decay) {
    if (t < 0.0f) return 0.0f;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// A state-variable band-pass, stable for the centre frequencies we use (< rate / 6).
class BandPass {
  public:
    BandPass(float centre, float q) { Tune(centre, q); }
    void Tune(float centre, float q) {
        f_ = 2.0f * std::sin(3.14159265f * std::min(centre, kSoundRate / 6.0f) / kSoundRate);
        damping_ = 1.0f / std::max(q, 0.5f);
    }
    float operator()(float in) {
        low_ += f_ * band_;
        const float high = in - low_ - damping_ * band_;
        band_ += f_ * high;
        return band_;
    }

  private:
    float f_ = 0.0f, damping_ = 1.0f, low_ = 0.0f, band_ = 0.0f;
};

// Formant frequencies of the vowels a, e, i, o, u (and m, a closed hum).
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

float White(std::uint32_t seed, int i) {
    return Hash01(seed, static_cast<std::uint32_t>(i)) * 2.0f - 1.0f;
}

}  // namespace

Sound::Sound(float seconds) : samples_(static_cast<std::size_t>(seconds * kSoundRate), 0.0f) {}

void Sound::AddTone(float start, float from, float to, float amplitude, float attack, float decay) {
    float phase = 0.0f;
    const float length = std::max(1e-3f, time(size() - 1) - start);
    for (int i = 0; i < size(); ++i) {
        const float t = time(i) - start;
        if (t < 0.0f) continue;
        const float f = from + (to - from) * std::min(1.0f, t / length);
        phase += kTau * f / kSoundRate;
        samples_[i] += amplitude * Envelope(t, attack, decay) * std::sin(phase);
    }
}

void Sound::AddNoiseBurst(float start, float centre, float q, float amplitude, float attack,
                          float decay, std::uint32_t seed) {
    BandPass filter(centre, q);
    for (int i = 0; i < size(); ++i) {
        const float t = time(i) - start;
        if (t < 0.0f) continue;
        samples_[i] += amplitude * Envelope(t, attack, decay) * filter(White(seed, i));
    }
}

void Sound::AddNoiseBed(float centre, float q, float amplitude, float wobbleHz,
                        std::uint32_t seed) {
    BandPass filter(centre, q);
    for (int i = 0; i < size(); ++i) {
        if (wobbleHz > 0.0f)
            filter.Tune(centre * (1.0f + 0.25f * std::sin(kTau * wobbleHz * time(i))), q);
        samples_[i] += amplitude * filter(White(seed, i));
    }
}

void Sound::AddVoice(float start, float seconds, float fromHz, float toHz, char fromVowel,
                     char toVowel, float amplitude) {
    BandPass f1(1.0f, 6.0f), f2(1.0f, 8.0f), f3(1.0f, 10.0f);
    const glm::vec3 a = Formants(fromVowel), b = Formants(toVowel);
    float phase = 0.0f;
    for (int i = 0; i < size(); ++i) {
        const float t = time(i) - start;
        if (t < 0.0f || t > seconds) continue;
        const float u = t / seconds;
        const float pitch =
            (fromHz + (toHz - fromHz) * u) * (1.0f + 0.02f * std::sin(kTau * 5.5f * t));
        phase += pitch / kSoundRate;
        phase -= std::floor(phase);
        const float source = 1.0f - 2.0f * phase;  // a bright buzz, as vocal folds give
        const glm::vec3 formants = a + (b - a) * u;
        f1.Tune(formants.x, 6.0f);
        f2.Tune(formants.y, 8.0f);
        f3.Tune(formants.z, 10.0f);
        const float voiced = f1(source) + 0.6f * f2(source) + 0.25f * f3(source);
        const float envelope = std::min(1.0f, t / 0.03f) * std::min(1.0f, (seconds - t) / 0.06f);
        samples_[i] += amplitude * envelope * voiced;
    }
}

void Sound::Modulate(float rateHz, float depth) {
    for (int i = 0; i < size(); ++i)
        samples_[i] *= 1.0f - depth + depth * (0.5f + 0.5f * std::sin(kTau * rateHz * time(i)));
}

void Sound::Normalize(float peak) {
    float loudest = 0.0f;
    for (float s : samples_) loudest = std::max(loudest, std::abs(s));
    if (loudest <= 0.0f) return;
    for (float& s : samples_) s *= peak / loudest;
}

void Sound::MakeLoop(float seconds) {
    const int overlap = std::min(size() / 2, static_cast<int>(seconds * kSoundRate));
    const int keep = size() - overlap;
    for (int i = 0; i < overlap; ++i) {
        const float w = static_cast<float>(i) / overlap;
        samples_[i] = samples_[i] * w + samples_[keep + i] * (1.0f - w);
    }
    samples_.resize(keep);
}

}  // namespace assetgen
