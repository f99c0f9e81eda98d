/*
 * Paints one long drop and writes it beside the looping particle settings that use it. The
 * settings name the picture by its path without the extension, so the two strings must change
 * together.
 */
#include "shower_water.h"

#include "raster.h"

namespace assetgen {
namespace {

constexpr int kTextureSize = 32;

// A falling drop drawn long: a bright head at the bottom and a fading tail above it.
Raster WaterStreak() {
    Raster r(kTextureSize, kTextureSize);
    Stroke s(kTextureSize, kTextureSize);
    // The 41 dabs lie half a pixel apart, from y = 7 with radius 5 to y = 27 with radius 1.5, so
    // they merge into one taper that stays inside the 32 pixels.
    for (int i = 0; i <= 40; ++i) {
        const float t = static_cast<float>(i) / 40.0f;  // 0 at the head, 1 at the tail
        s.Dab(16.0f, 7.0f + 20.0f * t, 5.0f - 3.5f * t, 1.0f, 1.0f - 0.8f * t);
    }
    r.Composite(s, 0.9f);
    s.Clear();
    s.Dab(14.5f, 8.5f, 1.6f, 1.0f);  // a glint
    r.Composite(s, 1.0f);
    return r;
}

}  // namespace

void WriteShowerWater(AssetWriter& out) {
    std::vector<engine::Color32> pixels(kTextureSize * kTextureSize);
    Blit(WaterStreak(), pixels, kTextureSize, 0, 0);
    out.Png("Particles/Textures/WaterStreak.png", kTextureSize, kTextureSize, pixels);
    // At 45 drops a second living at most 0.45, about 20 are in the air at once, well under the
    // limit of 60.
    out.Json("Particles/ShowerWater.particles",
             {{"duration", 1.0},
              {"loop", true},
              {"playOnAwake", false},
              {"emissionRate", 45},
              {"maxParticles", 60},
              {"startLifetime", {0.3, 0.45}},
              {"startSpeed", {1.6, 2.2}},
              {"startSize", {0.045, 0.07}},
              {"startColor", {0.55, 0.8, 1.0, 0.9}},
              {"gravity", {0.0, -6.0, 0.0}},
              {"direction", {0.0, -1.0, 0.0}},
              {"spreadAngle", 9},
              {"radius", 0.01},
              {"sizeOverLifetime", {0.8, 1.0, 1.1}},
              {"alphaOverLifetime", {1.0, 1.0, 0.0}},
              {"texture", "Particles/Textures/WaterStreak"}},
             2);
}

}  // namespace assetgen
