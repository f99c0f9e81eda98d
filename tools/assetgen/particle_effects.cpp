#include "particle_effects.h"

#include <cmath>

#include "raster.h"

namespace assetgen {
namespace {

constexpr int kTextureSize = 32;

void WriteTexture(AssetWriter& out, const std::string& name, const Raster& raster) {
    std::vector<engine::Color32> pixels(kTextureSize * kTextureSize);
    Blit(raster, pixels, kTextureSize, 0, 0);
    out.Png("Particles/Textures/" + name + ".png", kTextureSize, kTextureSize, pixels);
}

Raster SoftDot() {
    Raster r(kTextureSize, kTextureSize);
    Stroke s(kTextureSize, kTextureSize);
    for (int ring = 0; ring < 6; ++ring) {
        s.Clear();
        s.Dab(16.0f, 16.0f, 14.0f - 2.2f * ring, 1.0f);
        r.Composite(s, 0.3f);
    }
    return r;
}

Raster Bubble() {
    Raster r(kTextureSize, kTextureSize);
    Stroke s(kTextureSize, kTextureSize);
    s.Dab(16.0f, 16.0f, 13.5f, 0.9f);
    r.Composite(s, 0.25f);
    s.Clear();
    for (int i = 0; i < 120; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 120.0f;
        s.Dab(16.0f + 13.0f * std::cos(a), 16.0f + 13.0f * std::sin(a), 1.0f, 1.0f);
    }
    r.Composite(s, 0.8f);
    s.Clear();
    s.Dab(11.0f, 21.0f, 3.0f, 1.0f);
    r.Composite(s, 0.9f);
    return r;
}

// A short bent stroke: a snipped bit of hair.
Raster HairBit() {
    Raster r(kTextureSize, kTextureSize);
    Stroke s(kTextureSize, kTextureSize);
    for (int i = 0; i <= 60; ++i) {
        const float t = static_cast<float>(i) / 60.0f;
        s.Dab(6.0f + 20.0f * t, 16.0f + 5.0f * std::sin(3.0f * t), 1.6f, 0.85f + 0.15f * t);
    }
    r.Composite(s, 1.0f);
    return r;
}

nlohmann::json Effect(const std::string& texture, double emissionRate, nlohmann::json startColor, double lifetime,
                      double speed, double gravity, nlohmann::json sizeOverLife, double duration, bool loop,
                      double startSize) {
    return {{"texture", "Particles/Textures/" + texture},
            {"emissionRate", emissionRate},
            {"startColor", std::move(startColor)},
            {"startSize", startSize},
            {"lifetime", lifetime},
            {"speed", speed},
            {"gravity", gravity},
            {"sizeOverLife", std::move(sizeOverLife)},
            {"duration", duration},
            {"loop", loop}};
}

}  // namespace

void WriteParticleEffects(AssetWriter& out) {
    WriteTexture(out, "SoftDot", SoftDot());
    WriteTexture(out, "Bubble", Bubble());
    WriteTexture(out, "HairBit", HairBit());
    out.Json("Particles/ShaveParticle.particles",
             Effect("HairBit", 90.0, {1.0, 1.0, 1.0, 1.0}, 0.7, 0.9, 5.0, {1.0, 0.6}, 0.25, false, 0.06), 2);
    out.Json("Particles/DripDropFromHair.particles",
             Effect("SoftDot", 6.0, {0.62, 0.82, 1.0, 0.85}, 0.8, 0.05, 6.0, {0.8, 1.0, 0.6}, 0.2, false, 0.035), 2);
    out.Json("Particles/ShampooBubbleParticle.particles",
             Effect("Bubble", 12.0, {1.0, 1.0, 1.0, 0.9}, 1.4, 0.25, -0.4, {0.4, 1.0, 1.2}, 0.6, false, 0.07), 2);
}

}  // namespace assetgen
