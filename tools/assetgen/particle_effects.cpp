/*
 * Paints three small textures in code, then writes four particle descriptions as JSON that refer
 * to them by path. The painters lay dabs into a Stroke, composite it onto a Raster at a chosen
 * opacity and clear it before reusing it for the next layer. A texture's name has to match the
 * path in the effects that use it, and that path carries no extension.
 */
#include "particle_effects.h"

#include <cmath>

#include "raster.h"

namespace assetgen {
namespace {

// The painters place their shapes by fixed pixel numbers around a centre of 16, so a different
// size here needs those numbers changed as well.
constexpr int kTextureSize = 32;

void WriteTexture(AssetWriter& out, const std::string& name, const Raster& raster) {
    std::vector<engine::Color32> pixels(kTextureSize * kTextureSize);
    Blit(raster, pixels, kTextureSize, 0, 0);
    out.Png("Particles/Textures/" + name + ".png", kTextureSize, kTextureSize, pixels);
}

Raster SoftDot() {
    Raster r(kTextureSize, kTextureSize);
    Stroke s(kTextureSize, kTextureSize);
    // Radii shrink from 14 to 14 - 2.2 * 5 = 3. All six faint discs overlap in the middle and a
    // single one reaches the edge, which gives the soft falloff.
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
    // The circle is about 82 pixels round, so 120 dabs lie some 0.7 pixels apart, closer than
    // their radius of 1, and the rim reads as an unbroken line.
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

// A tiny lock of snipped hairs: a few fine strokes side by side, fanning a little, each of its
// own length and bend. One bent stroke alone reads as a bird in flight, a swarm of them as a
// flock; crossed strokes as stars.
Raster HairBit() {
    // angle and bend are in radians, x, y and length in pixels; x and y give the middle of the
    // hair, not its root.
    struct Snip {
        float x, y, angle, length, bend;
    };
    constexpr Snip kSnips[] = {{13.0f, 16.0f, 1.95f, 22.0f, 0.3f},
                               {15.5f, 16.5f, 1.85f, 25.0f, 0.25f},
                               {18.0f, 16.0f, 1.72f, 20.0f, 0.35f},
                               {20.0f, 17.0f, 1.6f, 15.0f, 0.2f}};
    Raster r(kTextureSize, kTextureSize);
    Stroke s(kTextureSize, kTextureSize);
    for (const Snip& snip : kSnips) {
        s.Clear();
        for (int i = 0; i <= 40; ++i) {
            const float t = static_cast<float>(i) / 40.0f - 0.5f;
            // t runs from -0.5 to 0.5, so the direction swings from angle - bend to angle + bend.
            // The first hair goes from 1.65 to 2.25, and its last dab lies 11 pixels from its
            // middle.
            const float a = snip.angle + snip.bend * t * 2.0f;
            s.Dab(snip.x + snip.length * t * std::cos(a), snip.y + snip.length * t * std::sin(a),
                  0.9f, 0.8f + 0.2f * (t + 0.5f), 1.0f - 0.6f * std::abs(2.0f * t));
        }
        r.Composite(s, 1.0f);
    }
    return r;
}

// Becomes a two-element array: nlohmann::json makes an object of a braced list only if every
// element is a pair that starts with a string.
nlohmann::json Range(double low, double high) {
    return {low, high};
}

}  // namespace

void WriteParticleEffects(AssetWriter& out) {
    WriteTexture(out, "SoftDot", SoftDot());
    WriteTexture(out, "Bubble", Bubble());
    WriteTexture(out, "HairBit", HairBit());
    // The strand plays each effect itself once it has moved it into place.
    out.Json("Particles/ShaveParticle.particles",
             // A few snippets that drop from the blades, not a burst flying up over the face.
             {{"duration", 0.3},
              {"loop", false},
              {"playOnAwake", false},
              {"emissionRate", 0},
              {"bursts", {0.0, 4}},
              {"maxParticles", 12},
              {"startLifetime", Range(0.45, 0.75)},
              {"startSpeed", Range(0.1, 0.45)},
              {"startSize", Range(0.045, 0.09)},
              {"startColor", {1.0, 1.0, 1.0, 1.0}},
              {"gravity", {0.0, -4.0, 0.0}},
              {"direction", {0.0, -1.0, 0.0}},
              {"spreadAngle", 60},
              {"radius", 0.04},
              {"sizeOverLifetime", {1.0, 0.7}},
              {"alphaOverLifetime", {1.0, 1.0, 0.0}},
              {"texture", "Particles/Textures/HairBit"}},
             2);
    // A single drop that starts almost at rest and is carried by gravity: over 0.7 to 0.8 seconds
    // a pull of 6 moves it down about 1.5 to 1.9 units.
    out.Json("Particles/DripDropFromHair.particles",
             {{"duration", 0.2},
              {"loop", false},
              {"playOnAwake", false},
              {"emissionRate", 0},
              {"bursts", {0.0, 1}},
              {"maxParticles", 2},
              {"startLifetime", Range(0.7, 0.8)},
              {"startSpeed", Range(0.0, 0.05)},
              {"startSize", Range(0.06, 0.075)},  // big enough to see falling past the face
              {"startColor", {0.62, 0.82, 1.0, 0.85}},
              {"gravity", {0.0, -6.0, 0.0}},
              {"direction", {0.0, -1.0, 0.0}},
              {"sizeOverLifetime", {0.7, 1.0, 0.8}},
              {"alphaOverLifetime", {1.0, 1.0, 0.0}},
              {"texture", "Particles/Textures/SoftDot"}},
             2);
    // Besides the burst of 3, a rate of 12 over 0.6 seconds adds about 7. They live at least 1
    // second, so some 10 are in the air together, under the limit of 16. The slight upward gravity
    // helps them rise.
    out.Json("Particles/ShampooBubbleParticle.particles",
             {{"duration", 0.6},
              {"loop", false},
              {"playOnAwake", false},
              {"emissionRate", 12},
              {"bursts", {0.0, 3}},
              {"maxParticles", 16},
              {"startLifetime", Range(1.0, 1.6)},
              {"startSpeed", Range(0.15, 0.35)},
              {"startSize", Range(0.05, 0.09)},
              {"startColor", {1.0, 1.0, 1.0, 0.9}},
              {"gravity", {0.0, 0.3, 0.0}},
              {"direction", {0.0, 1.0, 0.0}},
              {"spreadAngle", 35},
              {"radius", 0.04},
              {"sizeOverLifetime", {0.4, 1.0, 1.2}},
              {"alphaOverLifetime", {1.0, 1.0, 0.0}},
              {"texture", "Particles/Textures/Bubble"}},
             2);
    // A foam blob popping into a few flying bubbles.
    out.Json("Particles/ShampooParticle.particles",
             {{"duration", 0.3},
              {"loop", false},
              {"playOnAwake", true},
              {"emissionRate", 0},
              {"bursts", {0.0, 8}},
              {"maxParticles", 8},
              {"startLifetime", Range(0.5, 0.9)},
              {"startSpeed", Range(0.3, 0.6)},
              {"startSize", Range(0.03, 0.06)},
              {"startColor", {1.0, 1.0, 1.0, 0.9}},
              {"gravity", {0.0, -0.5, 0.0}},
              {"direction", {0.0, 1.0, 0.0}},
              {"spreadAngle", 90},
              {"radius", 0.03},
              {"sizeOverLifetime", {1.0, 0.6}},
              {"alphaOverLifetime", {1.0, 0.8, 0.0}},
              {"texture", "Particles/Textures/Bubble"}},
             2);
}

}  // namespace assetgen
