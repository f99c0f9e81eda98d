#include "accessory_sounds.h"

#include "sound_clip_writer.h"
#include "sound_motifs.h"

namespace assetgen {
namespace {

// A hair clip closing: two quick clicks, the second brighter, and a tiny twinkle.
Sound Snap() {
    Sound s(0.25f);
    s.AddNoiseBurst(0.0f, 3500.0f, 4.0f, 0.8f, 0.001f, 0.006f, 201);
    s.AddNoiseBurst(0.035f, 5000.0f, 4.0f, 1.0f, 0.001f, 0.006f, 202);
    s.AddTone(0.035f, 1600.0f, 1900.0f, 0.3f, 0.002f, 0.03f);
    AddBell(s, 0.06f, 2800.0f, 0.18f, 0.1f);
    return s;
}

// Falling away: a slide whistle going down, with a soft bump at the end.
Sound Fall() {
    Sound s(0.7f);
    s.AddTone(0.0f, 1300.0f, 350.0f, 0.6f, 0.01f, 0.55f);
    s.Modulate(9.0f, 0.15f);
    s.AddTone(0.55f, 180.0f, 110.0f, 0.5f, 0.002f, 0.06f);
    return s;
}

}  // namespace

void WriteAccessorySounds(AssetWriter& out) {
    WriteSoundClip(out, "Sounds/accessories/deco_snap", Snap());
    WriteSoundClip(out, "Sounds/accessories/deco_fall", Fall());
}

}  // namespace assetgen
