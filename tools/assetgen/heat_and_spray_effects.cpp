/*
 * Writes the particle settings for steam and spray, draws the steam's cloud texture, and builds
 * the scene nodes that play the two effects. Files and nodes are tied together by the two path
 * constants: WriteHeatAndSprayEffects adds ".particles" to a path to name the file, and
 * EffectObject stores the bare path in the node's ParticleSystem component.
 */
#include "heat_and_spray_effects.h"

#include <cmath>

#include "noise.h"
#include "raster.h"

namespace assetgen {
namespace {

constexpr const char* kSteamEffect = "Particles/CurlSteamParticle";
constexpr const char* kSprayEffect = "Particles/SprayColorParticle";
constexpr int kPuffSize = 32;

// A lumpy little cloud: a few soft blobs around the middle, thinning towards the edge.
void WriteSteamPuff(AssetWriter& out) {
    Raster puff(kPuffSize, kPuffSize);
    Stroke stroke(kPuffSize, kPuffSize);
    // Blob 0 sits in the middle and the others lie 5 to 8 pixels out, shrinking with distance. At
    // a reach of 8 the radius is 5.8, which adds up to 13.8 of the 16 pixels between centre and
    // edge, so the puff is not cut off by its square.
    for (int i = 0; i < 6; ++i) {
        const float angle = 6.2831853f * Hash01(i, 71);
        const float reach = i == 0 ? 0.0f : 5.0f + 3.0f * Hash01(i, 72);
        // Without this, each composite would lay the earlier blobs down again.
        stroke.Clear();
        stroke.Dab(16.0f + reach * std::cos(angle), 16.0f + reach * std::sin(angle),
                   9.0f - 0.4f * reach, 1.0f);
        puff.Composite(stroke, 0.35f);
    }
    std::vector<engine::Color32> pixels(kPuffSize * kPuffSize);
    Blit(puff, pixels, kPuffSize, 0, 0);
    out.Png("Particles/Textures/SteamPuff.png", kPuffSize, kPuffSize, pixels);
}

// The braces make a two-element JSON array, [low, high], for settings that vary from particle to
// particle.
nlohmann::json Range(double low, double high) {
    return {low, high};
}

SceneNode EffectObject(const char* name, const char* effect) {
    SceneNode node(name);
    node.Component("ParticleSystem", {{"effect", effect}});
    return node;
}

}  // namespace

void WriteHeatAndSprayEffects(AssetWriter& out) {
    WriteSteamPuff(out);
    // Puffs that rise, swell and fade around the hot tool.
    out.Json(std::string(kSteamEffect) + ".particles",
             {{"duration", 1.0},
              {"loop", true},
              {"playOnAwake", false},
              {"emissionRate", 28},
              {"maxParticles", 40},
              {"startLifetime", Range(0.5, 0.9)},
              {"startSpeed", Range(0.25, 0.5)},
              {"startSize", Range(0.14, 0.22)},
              {"startColor", {1.0, 1.0, 1.0, 0.75}},
              {"gravity", {0.0, 0.4, 0.0}},
              {"direction", {0.0, 1.0, 0.0}},
              {"spreadAngle", 40},
              {"radius", 0.05},
              {"sizeOverLifetime", {0.6, 1.3, 2.0}},
              {"alphaOverLifetime", {0.0, 1.0, 0.6, 0.0}},
              {"texture", "Particles/Textures/SteamPuff"}},
             2);
    // A cloud of droplets bursting out of the nozzle in every direction and settling.
    out.Json(std::string(kSprayEffect) + ".particles",
             {{"duration", 1.0},
              {"loop", true},
              {"playOnAwake", false},
              {"emissionRate", 90},
              {"maxParticles", 70},
              {"startLifetime", Range(0.3, 0.55)},
              {"startSpeed", Range(0.3, 0.8)},
              {"startSize", Range(0.06, 0.12)},
              {"startColor", {1.0, 1.0, 1.0, 1.0}},
              {"gravity", {0.0, -0.6, 0.0}},
              {"direction", {0.0, 1.0, 0.0}},
              {"spreadAngle", 180},
              {"radius", 0.03},
              {"sizeOverLifetime", {0.6, 1.2, 1.6}},
              {"alphaOverLifetime", {1.0, 0.9, 0.0}},
              {"texture", "Particles/Textures/SoftDot"}},
             2);
}

SceneNode CurlSteamParticle() {
    return EffectObject("CurlSteamParticle", kSteamEffect);
}

SceneNode SprayColorParticle() {
    return EffectObject("SprayColorParticle", kSprayEffect);
}

}  // namespace assetgen
