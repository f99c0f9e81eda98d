#include "interface_sounds.h"

#include <string>

#include "sound_clip_writer.h"
#include "sound_motifs.h"

namespace assetgen {
namespace {

// A toy camera: the shutter's click-clack with a short whirr between, then the flash
// charging up with a rising whine and a twinkle.
Sound Shutter() {
    Sound s(0.8f);
    s.AddNoiseBurst(0.0f, 3000.0f, 3.0f, 1.0f, 0.0015f, 0.008f, 101);
    s.AddNoiseBurst(0.015f, 1200.0f, 1.5f, 0.3f, 0.02f, 0.03f, 102);
    s.AddNoiseBurst(0.1f, 2500.0f, 3.0f, 0.9f, 0.0015f, 0.01f, 103);
    s.AddTone(0.1f, 1400.0f, 1300.0f, 0.2f, 0.0015f, 0.02f);
    s.AddTone(0.18f, 1500.0f, 3500.0f, 0.08f, 0.15f, 0.15f);
    AddBell(s, 0.22f, 2637.0f, 0.15f, 0.15f);
    return s;
}

// A paper background rolling up: a rising, rattling swoosh that lands with a soft thup.
Sound RollUp() {
    Sound s(0.7f);
    AddPuff(s, 0.0f, 700.0f, 0.5f, 1.0f, 104);
    AddPuff(s, 0.08f, 2200.0f, 0.4f, 0.5f, 105);
    s.Modulate(24.0f, 0.35f);
    s.AddTone(0.42f, 300.0f, 200.0f, 0.4f, 0.002f, 0.03f);
    AddPluck(s, 0.44f, 900.0f, 0.25f, 0.04f);
    return s;
}

Sound ButtonPop(float pitch) {
    Sound s(0.2f);
    s.AddTone(0.0f, pitch, pitch * 1.6f, 0.8f, 0.002f, 0.04f);
    s.AddNoiseBurst(0.0f, 2000.0f, 2.0f, 0.15f, 0.0015f, 0.006f, 106);
    return s;
}

Sound StartButton() {
    Sound s(0.6f);
    const float notes[] = {523.0f, 659.0f, 784.0f, 1047.0f};
    for (int i = 0; i < 4; ++i) AddPluck(s, 0.07f * i, notes[i], 0.6f, 0.1f);
    return s;
}

// Taking a decoration: a light plop upward; putting it on: a soft thud with a sparkle.
Sound DecoTake(int variant) {
    Sound s(0.22f);
    const float f = 700.0f + 120.0f * variant;
    s.AddTone(0.0f, f, f * 1.5f, 0.7f, 0.002f, 0.05f);
    s.AddTone(0.0f, 2.0f * f, 3.0f * f, 0.15f, 0.002f, 0.03f);
    return s;
}

Sound DecoDrop(int variant) {
    Sound s(0.35f);
    s.AddTone(0.0f, 220.0f + 30.0f * variant, 120.0f, 0.8f, 0.002f, 0.05f);
    AddBell(s, 0.04f, 1800.0f + 250.0f * variant, 0.25f, 0.08f);
    return s;
}

// The shower head clunks into its holder; water drips off.
Sound ShowerPutDown() {
    Sound s(0.55f);
    s.AddTone(0.0f, 260.0f, 180.0f, 0.7f, 0.002f, 0.05f);
    s.AddNoiseBurst(0.0f, 1500.0f, 2.0f, 0.3f, 0.0015f, 0.02f, 107);
    for (int i = 0; i < 3; ++i) AddBubble(s, 0.15f + 0.12f * i, 900.0f + 200.0f * i, 0.3f);
    return s;
}

}  // namespace

void WriteInterfaceSounds(AssetWriter& out) {
    WriteSoundClip(out, "Sounds/camera_action", Shutter());
    WriteSoundClip(out, "Sounds/photobooth_background_action", RollUp());
    WriteSoundClip(out, "Sounds/ui_button_pressed", ButtonPop(600.0f));
    WriteSoundClip(out, "Sounds/ui_startbutton_pressed", StartButton());
    WriteSoundClip(out, "Sounds/button_select", ButtonPop(750.0f));
    WriteSoundClip(out, "Sounds/shower_action3_2", ShowerPutDown());
    for (int i = 1; i <= 3; ++i) {
        const std::string n = std::to_string(i);
        WriteSoundClip(out, "Sounds/accessories/deco_take_" + n, DecoTake(i - 1));
        WriteSoundClip(out, "Sounds/accessories/deco_drop_" + n, DecoDrop(i - 1));
    }
}

}  // namespace assetgen
