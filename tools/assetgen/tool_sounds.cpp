#include "tool_sounds.h"

#include <cstdio>
#include <functional>
#include <string>

#include "sound_synth.h"
#include "wav_writer.h"

namespace assetgen {
namespace {

// Two blades meeting: a bright click, a short metallic ring and the second blade's tick.
Sound Snip() {
    Sound s(0.18f);
    s.AddNoiseBurst(0.0f, 5200.0f, 6.0f, 1.0f, 0.001f, 0.008f, 11);
    s.AddTone(0.0f, 3100.0f, 2900.0f, 0.25f, 0.001f, 0.03f);
    s.AddNoiseBurst(0.045f, 4200.0f, 8.0f, 0.6f, 0.001f, 0.01f, 12);
    s.AddTone(0.045f, 4400.0f, 4300.0f, 0.12f, 0.001f, 0.02f);
    s.Normalize(0.8f);
    return s;
}

// Teeth through hair: a swish whose brightness rises, with the comb's tines as a fast flutter.
Sound CombSwish(int variant) {
    Sound s(0.32f + 0.04f * variant);
    s.AddNoiseBurst(0.0f, 1800.0f + 500.0f * variant, 1.2f, 1.0f, 0.06f, 0.09f, 20 + variant);
    s.AddNoiseBurst(0.02f, 3800.0f, 2.0f, 0.5f, 0.08f, 0.07f, 30 + variant);
    s.Modulate(110.0f + 25.0f * variant, 0.35f);
    s.Normalize(0.55f);
    return s;
}

Sound RazorScrape(int variant) {
    Sound s(0.22f);
    s.AddNoiseBurst(0.0f, 3000.0f + 400.0f * variant, 3.0f, 1.0f, 0.01f, 0.06f, 40 + variant);
    s.Modulate(70.0f + 10.0f * variant, 0.6f);
    s.Normalize(0.55f);
    return s;
}

Sound TowelRub(int variant) {
    Sound s(0.35f);
    s.AddNoiseBurst(0.0f, 500.0f + 120.0f * variant, 0.8f, 1.0f, 0.08f, 0.1f, 50 + variant);
    s.AddNoiseBurst(0.0f, 1500.0f, 1.0f, 0.3f, 0.1f, 0.08f, 55 + variant);
    s.Normalize(0.5f);
    return s;
}

// Foam worked into hair: a wet squish with small bubbly chirps.
Sound ShampooSquish(int variant) {
    Sound s(0.4f);
    s.AddNoiseBurst(0.0f, 700.0f + 150.0f * variant, 1.5f, 0.8f, 0.03f, 0.1f, 60 + variant);
    for (int i = 0; i < 4; ++i)
        s.AddTone(0.05f + 0.07f * i, 600.0f + 180.0f * ((i + variant) % 3), 1100.0f, 0.25f, 0.002f,
                  0.02f);
    s.Normalize(0.5f);
    return s;
}

Sound BubblePop(int variant) {
    Sound s(0.09f);
    s.AddTone(0.0f, 500.0f + 160.0f * variant, 1600.0f + 200.0f * variant, 0.7f, 0.002f, 0.02f);
    s.AddNoiseBurst(0.0f, 2500.0f, 2.0f, 0.2f, 0.001f, 0.005f, 70 + variant);
    s.Normalize(0.45f);
    return s;
}

// A friendly pick-up blip: a rising two-note pop at the tool's own pitch.
Sound Select(float pitch) {
    Sound s(0.22f);
    s.AddTone(0.0f, pitch * 0.8f, pitch, 0.7f, 0.004f, 0.05f);
    s.AddTone(0.06f, pitch * 1.5f, pitch * 1.5f, 0.5f, 0.004f, 0.06f);
    s.Normalize(0.6f);
    return s;
}

Sound EntranceChime() {
    Sound s(0.9f);
    s.AddTone(0.0f, 784.0f, 784.0f, 0.6f, 0.004f, 0.25f);     // G5
    s.AddTone(0.18f, 1047.0f, 1047.0f, 0.6f, 0.004f, 0.35f);  // C6
    s.AddTone(0.18f, 2094.0f, 2094.0f, 0.12f, 0.004f, 0.2f);
    s.Normalize(0.6f);
    return s;
}

// Loops are generated a little long and folded onto themselves so they repeat without a click.
Sound Loop(const std::function<void(Sound&)>& fill, float seconds = 1.2f) {
    Sound s(seconds + 0.2f);
    fill(s);
    s.MakeLoop(0.2f);
    s.Normalize(0.5f);
    return s;
}

void AddMotor(Sound& s, float hz, float buzz) {
    for (int h = 1; h <= 6; ++h) s.AddTone(0.0f, hz * h, hz * h, 0.5f / h, 0.001f, 1e6f);
    s.AddNoiseBed(2500.0f, 2.0f, buzz, 0.0f, 80);
}

}  // namespace

void WriteToolSounds(AssetWriter& out) {
    auto write = [&out](const std::string& name, const Sound& sound) {
        out.Bytes("Sounds/" + name + ".wav", EncodeWav16(sound.samples(), kSoundRate));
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

    const std::pair<const char*, float> selects[] = {
        {"comb_select", 660.0f},         {"scissors_select", 880.0f}, {"curl_select", 590.0f},
        {"straightener_select", 620.0f}, {"spray_select", 740.0f},    {"shower_select", 520.0f},
        {"hairdry_select", 560.0f},      {"grow_select", 990.0f},     {"frizz_select", 700.0f},
        {"shave_select", 500.0f},        {"shampoo_select", 780.0f},  {"towel_select", 540.0f},
        {"razor_select", 830.0f},
    };
    for (const auto& [clip, pitch] : selects) write(clip, Select(pitch));

    write("shave_motor_loop", Loop([](Sound& s) { AddMotor(s, 120.0f, 0.1f); }));
    write("shave_action2", Loop([](Sound& s) {
              AddMotor(s, 120.0f, 0.4f);
              s.AddNoiseBed(4500.0f, 1.5f, 0.6f, 7.0f, 81);
              s.Modulate(30.0f, 0.4f);
          }));
    write("hairdry_loop", Loop([](Sound& s) {
              s.AddNoiseBed(900.0f, 0.7f, 1.0f, 0.5f, 82);
              s.AddTone(0.0f, 180.0f, 180.0f, 0.15f, 0.001f, 1e6f);
          }));
    write("shower_loop", Loop([](Sound& s) {
              s.AddNoiseBed(3500.0f, 0.6f, 1.0f, 0.0f, 83);
              s.AddNoiseBed(1200.0f, 1.0f, 0.4f, 3.0f, 84);
          }));
    write("shower_hits_head_loop", Loop([](Sound& s) {
              s.AddNoiseBed(1800.0f, 1.0f, 1.0f, 5.0f, 85);
              s.Modulate(13.0f, 0.3f);
          }));
    write("grow_loop", Loop([](Sound& s) {
              const float notes[] = {1047.0f, 1319.0f, 1568.0f, 2093.0f};
              for (int i = 0; i < 8; ++i)
                  s.AddTone(0.15f * i, notes[i % 4], notes[i % 4], 0.4f, 0.005f, 0.12f);
          }));
    write("spray_loop", Loop([](Sound& s) { s.AddNoiseBed(5000.0f, 0.8f, 1.0f, 0.0f, 86); }));
    write("curl_loop", Loop([](Sound& s) {
              s.AddNoiseBed(4000.0f, 1.2f, 0.6f, 2.0f, 87);
              s.Modulate(6.0f, 0.5f);
          }));
    write("straightener_loop", Loop([](Sound& s) {
              s.AddNoiseBed(3000.0f, 1.0f, 0.6f, 1.0f, 88);
              s.Modulate(4.0f, 0.4f);
          }));
    write("frizz_loop", Loop([](Sound& s) {
              s.AddNoiseBed(6000.0f, 2.0f, 0.7f, 9.0f, 89);
              s.Modulate(17.0f, 0.6f);
          }));
    write("shampoo_loop", Loop([](Sound& s) {
              s.AddNoiseBed(800.0f, 1.5f, 0.6f, 2.0f, 90);
              for (int i = 0; i < 6; ++i)
                  s.AddTone(0.2f * i, 700.0f + 120.0f * (i % 3), 1000.0f, 0.2f, 0.002f, 0.03f);
          }));
}

}  // namespace assetgen
