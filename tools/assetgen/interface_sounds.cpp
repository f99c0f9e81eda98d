#include "interface_sounds.h"

#include <string>

#include "sound_synth.h"
#include "wav_writer.h"

namespace assetgen {
namespace {

void Write(AssetWriter& out, const std::string& name, Sound sound, float peak) {
    sound.Normalize(peak);
    out.Bytes("Sounds/" + name + ".wav", EncodeWav16(sound.samples(), kSoundRate));
}

// Two clicks of a toy camera with a short whirr between them.
Sound Shutter() {
    Sound s(0.35f);
    s.AddNoiseBurst(0.0f, 3000.0f, 4.0f, 1.0f, 0.001f, 0.012f, 101);
    s.AddNoiseBurst(0.02f, 1200.0f, 1.5f, 0.3f, 0.02f, 0.06f, 102);
    s.AddNoiseBurst(0.12f, 2600.0f, 4.0f, 0.9f, 0.001f, 0.015f, 103);
    s.AddTone(0.12f, 1500.0f, 1400.0f, 0.15f, 0.001f, 0.03f);
    return s;
}

// A paper blind rolling up: a rising swish with a rattle.
Sound RollUp() {
    Sound s(0.6f);
    s.AddNoiseBurst(0.0f, 900.0f, 1.0f, 1.0f, 0.25f, 0.15f, 104);
    s.AddNoiseBurst(0.1f, 2500.0f, 2.0f, 0.5f, 0.2f, 0.12f, 105);
    s.Modulate(28.0f, 0.4f);
    s.AddTone(0.45f, 900.0f, 1200.0f, 0.3f, 0.002f, 0.04f);
    return s;
}

Sound ButtonPop(float pitch) {
    Sound s(0.18f);
    s.AddTone(0.0f, pitch, pitch * 1.6f, 0.8f, 0.002f, 0.04f);
    s.AddNoiseBurst(0.0f, 2000.0f, 2.0f, 0.15f, 0.001f, 0.006f, 106);
    return s;
}

Sound StartButton() {
    Sound s(0.5f);
    const float notes[] = {523.0f, 659.0f, 784.0f, 1047.0f};
    for (int i = 0; i < 4; ++i) s.AddTone(0.07f * i, notes[i], notes[i], 0.6f, 0.003f, 0.12f);
    return s;
}

// Taking a decoration: a light pluck upward; dropping it: a soft thud with a sparkle.
Sound DecoTake(int variant) {
    Sound s(0.2f);
    const float f = 700.0f + 120.0f * variant;
    s.AddTone(0.0f, f, f * 1.5f, 0.7f, 0.002f, 0.05f);
    return s;
}

Sound DecoDrop(int variant) {
    Sound s(0.3f);
    s.AddTone(0.0f, 220.0f + 30.0f * variant, 120.0f, 0.8f, 0.002f, 0.05f);
    const float sparkle = 1800.0f + 250.0f * variant;
    s.AddTone(0.04f, sparkle, sparkle, 0.25f, 0.002f, 0.08f);
    return s;
}

// The shower head clunks into its holder; water drips off.
Sound ShowerPutDown() {
    Sound s(0.5f);
    s.AddTone(0.0f, 260.0f, 180.0f, 0.7f, 0.002f, 0.05f);
    s.AddNoiseBurst(0.0f, 1500.0f, 2.0f, 0.3f, 0.001f, 0.02f, 107);
    for (int i = 0; i < 3; ++i)
        s.AddTone(0.15f + 0.1f * i, 900.0f + 200.0f * i, 1400.0f, 0.2f, 0.002f, 0.02f);
    return s;
}

}  // namespace

void WriteInterfaceSounds(AssetWriter& out) {
    Write(out, "camera_action", Shutter(), 0.7f);
    Write(out, "photobooth_background_action", RollUp(), 0.5f);
    Write(out, "ui_button_pressed", ButtonPop(600.0f), 0.5f);
    Write(out, "ui_startbutton_pressed", StartButton(), 0.55f);
    Write(out, "button_select", ButtonPop(750.0f), 0.5f);
    Write(out, "shower_action3_2", ShowerPutDown(), 0.5f);
    for (int i = 1; i <= 3; ++i) {
        Write(out, "accessories/deco_take_" + std::to_string(i), DecoTake(i - 1), 0.5f);
        Write(out, "accessories/deco_drop_" + std::to_string(i), DecoDrop(i - 1), 0.5f);
    }
}

}  // namespace assetgen
