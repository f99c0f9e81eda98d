#include "street_sounds.h"

#include "sound_clip_writer.h"
#include "sound_motifs.h"

namespace assetgen {
namespace {

// A hum of the engine's harmonics over a little road noise.
Sound EngineHum(float hz, float rumble, std::uint32_t seed) {
    Sound s = Sound::Loop(1.2f);
    for (int h = 1; h <= 4; ++h) s.AddHum(hz * static_cast<float>(h), 0.4f / static_cast<float>(h));
    s.AddNoiseBed(400.0f, 0.8f, 0.3f, 0.7f, seed);
    s.Modulate(rumble, 0.25f);
    s.LowPass(1800.0f);
    return s;
}

// Ring-ring, then the quiet of the wheels until the next ring.
Sound BikeBell() {
    Sound s = Sound::Loop(3.0f);
    AddBell(s, 0.1f, 2350.0f, 0.9f, 0.25f);
    AddBell(s, 0.32f, 2350.0f, 0.8f, 0.35f);
    s.AddNoiseBed(2500.0f, 1.5f, 0.03f, 0.5f, 122);
    return s;
}

}  // namespace

void WriteStreetSounds(AssetWriter& out) {
    WriteSoundClip(out, "Sounds/OutdoorSounds/car_loop", EngineHum(55.0f, 6.0f, 120));
    WriteSoundClip(out, "Sounds/OutdoorSounds/bus_loop", EngineHum(38.0f, 4.0f, 121));
    WriteSoundClip(out, "Sounds/OutdoorSounds/bike_bell", BikeBell());
}

}  // namespace assetgen
