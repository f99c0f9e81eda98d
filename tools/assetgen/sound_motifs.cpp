/*
 * Layers short tones and filtered noise bursts into the caller's Sound to make small events. Each
 * is added to what the buffer already holds, so events can overlap freely. AddPatter builds on
 * Scatter, which picks the times and leaves the sound itself to a callback.
 */
#include "sound_motifs.h"

#include "noise.h"

namespace assetgen {

void AddPluck(Sound& s, float at, float hz, float amplitude, float decay) {
    s.AddTone(at, hz, hz, amplitude, 0.004f, decay);
    s.AddTone(at, 2.0f * hz, 2.0f * hz, 0.25f * amplitude, 0.003f, 0.5f * decay);
    s.AddTone(at, 3.0f * hz, 3.0f * hz, 0.08f * amplitude, 0.002f, 0.3f * decay);
}

void AddBell(Sound& s, float at, float hz, float amplitude, float decay) {
    s.AddTone(at, hz, hz, amplitude, 0.003f, decay);
    s.AddTone(at, 2.76f * hz, 2.76f * hz, 0.2f * amplitude, 0.002f, 0.4f * decay);
    s.AddTone(at, 5.4f * hz, 5.4f * hz, 0.06f * amplitude, 0.002f, 0.2f * decay);
}

void AddBubble(Sound& s, float at, float hz, float amplitude) {
    s.AddTone(at, hz, 2.2f * hz, amplitude, 0.002f, 0.02f);
}

void AddPop(Sound& s, float at, float hz, float amplitude, std::uint32_t seed) {
    s.AddTone(at, hz, 0.45f * hz, amplitude, 0.002f, 0.03f);
    s.AddNoiseBurst(at, 2.5f * hz, 1.5f, 0.3f * amplitude, 0.002f, 0.01f, seed);
}

void AddPuff(Sound& s, float at, float centre, float seconds, float amplitude, std::uint32_t seed) {
    s.AddNoiseBurst(at, centre, 0.9f, amplitude, 0.4f * seconds, 0.25f * seconds, seed);
}

void AddPatter(Sound& s, int count, float lowHz, float highHz, float decay, std::uint32_t seed) {
    Scatter(s, count, seed, [&](float at, float r) {
        // One `r` drives centre, loudness and noise seed: between 1000 and 3000 Hz, r = 0.5 gives
        // 2000 Hz at amplitude 0.75.
        s.AddNoiseBurst(at, lowHz + (highHz - lowHz) * r, 2.0f, 0.5f + 0.5f * r, 0.25f * decay,
                        decay, static_cast<std::uint32_t>(r * 1e6f));
    });
}

void Scatter(const Sound& s, int count, std::uint32_t seed,
             const std::function<void(float at, float r)>& add) {
    for (int i = 0; i < count; ++i) {
        const auto n = static_cast<std::uint32_t>(i);
        // Even draws give the time and odd ones the variation, so event 3 uses 6 and 7, and
        // raising `count` leaves earlier events in place.
        add(Hash01(seed, 2 * n) * s.seconds(), Hash01(seed, 2 * n + 1));
    }
}

}  // namespace assetgen
