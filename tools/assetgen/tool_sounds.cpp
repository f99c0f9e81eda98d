#include "tool_sounds.h"

#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>

#include "sound_clip_writer.h"
#include "sound_motifs.h"

namespace assetgen {
namespace {

// Two blades meeting: a crisp click with a short ring, then the second blade's tick.
Sound Snip() {
    Sound s(0.22f);
    s.AddNoiseBurst(0.0f, 4200.0f, 3.0f, 1.0f, 0.0015f, 0.006f, 11);
    s.AddTone(0.0f, 900.0f, 600.0f, 0.3f, 0.0015f, 0.012f);
    s.AddTone(0.0f, 2600.0f, 2500.0f, 0.25f, 0.0015f, 0.03f);
    s.AddNoiseBurst(0.06f, 3600.0f, 3.0f, 0.7f, 0.0015f, 0.007f, 12);
    s.AddTone(0.06f, 3200.0f, 3150.0f, 0.15f, 0.0015f, 0.025f);
    return s;
}

// Teeth through hair: a swish with the comb's tines as a zipper flutter, and a small
// rising whistle that makes it a cartoon.
Sound CombSwish(int variant) {
    Sound s(0.3f + 0.04f * variant);
    s.AddNoiseBurst(0.0f, 2200.0f + 400.0f * variant, 1.2f, 1.0f, 0.05f, 0.07f, 20 + variant);
    s.Modulate(120.0f + 25.0f * variant, 0.5f);
    s.AddTone(0.0f, 600.0f + 80.0f * variant, 1100.0f + 80.0f * variant, 0.2f, 0.04f, 0.06f);
    s.LowPass(6000.0f);
    return s;
}

Sound RazorScrape(int variant) {
    Sound s(0.26f);
    s.AddNoiseBurst(0.0f, 2500.0f + 350.0f * variant, 2.5f, 1.0f, 0.01f, 0.05f, 40 + variant);
    s.Modulate(75.0f + 10.0f * variant, 0.6f);
    s.AddTone(0.0f, 900.0f + 60.0f * variant, 600.0f, 0.15f, 0.01f, 0.04f);
    s.LowPass(6000.0f);
    return s;
}

// Back and forth: two fluffy strokes.
Sound TowelRub(int variant) {
    Sound s(0.42f);
    for (int stroke = 0; stroke < 2; ++stroke) {
        const float at = 0.16f * stroke;
        const auto seed = static_cast<std::uint32_t>(50 + 2 * variant + stroke);
        AddPuff(s, at, 550.0f + 120.0f * variant + 80.0f * stroke, 0.16f, 1.0f, seed);
        AddPuff(s, at, 1400.0f, 0.14f, 0.3f, seed + 10);
    }
    s.LowPass(3000.0f);
    return s;
}

// Foam worked into hair: a wet squish with small bubbly chirps.
Sound ShampooSquish(int variant) {
    Sound s(0.42f);
    s.AddNoiseBurst(0.0f, 600.0f + 120.0f * variant, 1.5f, 0.8f, 0.03f, 0.1f, 60 + variant);
    for (int i = 0; i < 4; ++i)
        AddBubble(s, 0.04f + 0.07f * i, 500.0f + 150.0f * ((i + variant) % 3), 0.35f);
    return s;
}

Sound BubblePop(int variant) {
    Sound s(0.12f);
    AddBubble(s, 0.0f, 500.0f + 150.0f * variant, 1.0f);
    s.AddNoiseBurst(0.0f, 2500.0f, 2.0f, 0.15f, 0.0015f, 0.004f, 70 + variant);
    return s;
}

Sound EntranceChime() {
    Sound s(1.3f);
    AddBell(s, 0.0f, 659.3f, 0.6f, 0.35f);   // E5: ding
    AddBell(s, 0.35f, 523.3f, 0.6f, 0.45f);  // C5: dong
    return s;
}

// What each tool adds after its pick-up blip.
void NoAccent(Sound&) {}
void SteamPuff(Sound& s) {
    AddPuff(s, 0.08f, 4000.0f, 0.12f, 0.4f, 91);
}
void AirPuff(Sound& s) {
    AddPuff(s, 0.08f, 1000.0f, 0.14f, 0.5f, 92);
}
void Clack(Sound& s) {
    AddPluck(s, 0.1f, 1300.0f, 0.5f, 0.015f);
    AddPluck(s, 0.14f, 1500.0f, 0.4f, 0.015f);
}
void CapPop(Sound& s) {
    AddPop(s, 0.0f, 900.0f, 0.9f, 93);
    AddPuff(s, 0.06f, 6000.0f, 0.1f, 0.35f, 94);
}
void Bloop(Sound& s) {
    AddBubble(s, 0.09f, 350.0f, 0.6f);
    AddBubble(s, 0.15f, 450.0f, 0.4f);
}
void Tick(Sound& s) {
    s.AddNoiseBurst(0.0f, 4500.0f, 3.0f, 0.4f, 0.0015f, 0.005f, 95);
}
void Sparkle(Sound& s) {
    const float notes[] = {1568.0f, 2093.0f, 2637.0f};
    for (int i = 0; i < 3; ++i) AddBell(s, 0.06f + 0.05f * i, notes[i], 0.35f, 0.08f);
}
void Boing(Sound& s) {
    s.AddTone(0.08f, 250.0f, 600.0f, 0.5f, 0.005f, 0.05f);
    s.AddTone(0.08f, 500.0f, 1200.0f, 0.15f, 0.005f, 0.03f);
}
void Brr(Sound& s) {
    Sound buzz(s.seconds());
    buzz.AddNoiseBurst(0.09f, 1800.0f, 2.0f, 0.6f, 0.01f, 0.04f, 96);
    buzz.Modulate(60.0f, 0.8f);
    s.Mix(buzz);
}
void Squeeze(Sound& s) {
    AddBubble(s, 0.1f, 600.0f, 0.5f);
}
void Flump(Sound& s) {
    AddPuff(s, 0.0f, 500.0f, 0.1f, 0.8f, 97);
}

// A friendly pick-up: a two-note blip at the tool's own pitch, then the tool's accent.
Sound Select(float pitch, void (*accent)(Sound&)) {
    Sound s(0.3f);
    AddPluck(s, 0.0f, pitch, 0.7f);
    AddPluck(s, 0.06f, pitch * 1.5f, 0.5f);
    accent(s);
    return s;
}

// A clipper's motor: a buzz of falling harmonics. Their phases are spread so the buzz has
// no sharp edge, which sounds softer.
void AddMotor(Sound& s, float hz, float amplitude) {
    for (int h = 1; h <= 8; ++h) {
        const auto n = static_cast<float>(h);
        s.AddHum(hz * n, amplitude / n, n);
    }
    s.AddNoiseBed(2000.0f, 1.5f, 0.05f * amplitude, 0.0f, 80);
}

Sound MotorLoop() {
    Sound s = Sound::Loop(1.0f);
    AddMotor(s, 110.0f, 1.0f);
    s.Modulate(4.0f, 0.1f);
    s.LowPass(2500.0f);
    return s;
}

// The clipper in hair: its motor under a crunchy chatter of tiny snips.
Sound CuttingLoop() {
    Sound s = Sound::Loop(1.0f);
    AddMotor(s, 110.0f, 0.3f);
    AddPatter(s, 45, 3000.0f, 5000.0f, 0.006f, 81);
    s.LowPass(6000.0f);
    return s;
}

// One band of a hissing loop: noise around `centre` Hz, swaying `wobbleHz` times a second.
struct Hiss {
    float centre, q, amplitude, wobbleHz;
};

// A loop of hissing bands with what `over` adds on top, all softened above `lowPassHz`.
Sound HissLoop(float seconds, std::initializer_list<Hiss> bands, float lowPassHz,
               std::uint32_t seed, const std::function<void(Sound&)>& over) {
    Sound s = Sound::Loop(seconds);
    for (const Hiss& h : bands) s.AddNoiseBed(h.centre, h.q, h.amplitude, h.wobbleHz, seed++);
    over(s);
    s.LowPass(lowPassHz);
    return s;
}

// Twinkles climbing a major chord, then the same a step higher, over a faint shimmer.
void AddTwinkles(Sound& s) {
    const float notes[] = {1047.0f, 1319.0f, 1568.0f, 2093.0f, 1175.0f, 1480.0f, 1760.0f, 2349.0f};
    for (int i = 0; i < 8; ++i) AddBell(s, 0.075f + 0.15f * i, notes[i], 0.4f, 0.12f);
}

void AddDroplets(Sound& s) {
    Scatter(s, 60, 86, [&s](float at, float r) {
        s.AddTone(at, 1200.0f + 1800.0f * r, 1500.0f + 2200.0f * r, 0.15f, 0.002f, 0.01f);
    });
}

}  // namespace

void WriteToolSounds(AssetWriter& out) {
    auto write = [&out](const std::string& name, Sound sound) {
        WriteSoundClip(out, "Sounds/" + name, std::move(sound));
    };
    char name[40];
    for (int i = 1; i <= 3; ++i) {
        std::snprintf(name, sizeof name, "comb_action_%02d", i);
        write(name, CombSwish(i - 1));
        write("towel_action_" + std::to_string(i), TowelRub(i - 1));
        write("shampoo_action" + std::to_string(i), ShampooSquish(i - 1));
    }
    for (int i = 1; i <= 4; ++i) write("razor_action_" + std::to_string(i), RazorScrape(i - 1));
    for (int i = 1; i <= 5; ++i) write("shampoo_bubble_0" + std::to_string(i), BubblePop(i - 1));
    write("scissors_action", Snip());
    write("customer_enters", EntranceChime());

    struct Pickup {
        const char* clip;
        float pitch;
        void (*accent)(Sound&);
    };
    const Pickup pickups[] = {
        {"comb_select", 660.0f, NoAccent},   {"scissors_select", 880.0f, Tick},
        {"curl_select", 590.0f, SteamPuff},  {"straightener_select", 620.0f, Clack},
        {"spray_select", 740.0f, CapPop},    {"shower_select", 520.0f, Bloop},
        {"hairdry_select", 560.0f, AirPuff}, {"grow_select", 990.0f, Sparkle},
        {"frizz_select", 700.0f, Boing},     {"shave_select", 500.0f, Brr},
        {"shampoo_select", 780.0f, Squeeze}, {"towel_select", 540.0f, Flump},
        {"razor_select", 830.0f, Tick},
    };
    for (const Pickup& p : pickups) write(p.clip, Select(p.pitch, p.accent));

    write("shave_motor_loop", MotorLoop());
    write("shave_action2", CuttingLoop());
    // A warm swirling whoosh with the motor's hum under it.
    write("hairdry_loop", HissLoop(2.0f, {{900.0f, 0.6f, 1.0f, 0.5f}, {2500.0f, 0.8f, 0.35f, 1.0f}},
                                   4000.0f, 82, [](Sound& s) {
                                       s.AddHum(190.0f, 0.06f);
                                       s.AddHum(380.0f, 0.03f);
                                   }));
    write("shower_loop", HissLoop(1.5f, {{4000.0f, 0.7f, 0.5f, 0.0f}, {1500.0f, 1.0f, 0.4f, 2.0f}},
                                  7000.0f, 84, AddDroplets));
    // Drops landing on hair: a patter of short soft splashes.
    write("shower_hits_head_loop",
          HissLoop(1.5f, {{1200.0f, 0.8f, 0.5f, 0.0f}}, 5000.0f, 87,
                   [](Sound& s) { AddPatter(s, 120, 700.0f, 1800.0f, 0.012f, 88); }));
    write("grow_loop", HissLoop(1.2f, {{6000.0f, 3.0f, 0.08f, 0.0f}}, 10000.0f, 89, AddTwinkles));
    write("spray_loop", HissLoop(1.0f, {{6000.0f, 0.9f, 1.0f, 0.0f}, {3500.0f, 1.2f, 0.3f, 0.0f}},
                                 8000.0f, 90, [](Sound& s) { s.Modulate(7.0f, 0.08f); }));
    // Steam hissing out in puffs.
    write("curl_loop", HissLoop(1.5f, {{4000.0f, 1.0f, 0.6f, 1.5f}, {7000.0f, 2.0f, 0.15f, 0.0f}},
                                8000.0f, 92, [](Sound& s) { s.Modulate(2.0f, 0.6f); }));
    // A smooth hiss that swells as the plates slide.
    write("straightener_loop",
          HissLoop(2.0f, {{3000.0f, 0.8f, 0.6f, 0.5f}, {900.0f, 0.7f, 0.2f, 0.0f}}, 7000.0f, 94,
                   [](Sound& s) { s.Modulate(0.5f, 0.3f); }));
    // A fizz with tiny crackles, like popping candy.
    write("frizz_loop", HissLoop(1.2f, {{5000.0f, 1.5f, 0.5f, 0.0f}}, 8000.0f, 96,
                                 [](Sound& s) { AddPatter(s, 80, 3000.0f, 6000.0f, 0.003f, 97); }));
    write("shampoo_loop", HissLoop(1.8f, {{700.0f, 1.2f, 1.0f, 1.1f}}, 5000.0f, 98, [](Sound& s) {
              Scatter(s, 30, 99,
                      [&s](float at, float r) { AddBubble(s, at, 400.0f + 700.0f * r, 0.3f); });
          }));
}

}  // namespace assetgen
