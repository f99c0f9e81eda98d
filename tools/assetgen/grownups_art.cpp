/*
 * Paints the pictures of the grown-ups' panel with the layer painter and shapes from gate_art.
 * Shapes missing there, such as discs, gear teeth, stars and arcs, are written here as functions
 * that answer 0 or 1 and leave the smoothing to PaintLayers. Buttons, switch, track and knob are
 * white so that the scene can tint them, while the row icons carry their own colours. Icon shapes
 * are fractions of the picture's size, so they scale with it.
 */
#include "grownups_art.h"

#include <cmath>
#include <numbers>

#include "gate_art.h"

namespace assetgen {
namespace {

constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kRim{0.86f, 0.88f, 0.9f, 1.0f};
constexpr engine::Color kShadow{0.0f, 0.0f, 0.0f, 0.22f};

GateShape Disc(glm::vec2 centre, float radius) {
    return [=](glm::vec2 p) { return glm::length(p - centre) < radius ? 1.0f : 0.0f; };
}

// A gear: a toothed ring around a hole, white on the quit badge's translucent disc.
std::vector<engine::Color32> GearBadge(int size) {
    const glm::vec2 c(size * 0.5f);
    const float outer = size * 0.3f, inner = size * 0.22f, hole = size * 0.1f;
    GateShape gear = [=](glm::vec2 p) {
        const glm::vec2 d = p - c;
        const float r = glm::length(d);
        const float angle = std::atan2(d.y, d.x);
        // The cosine peaks eight times in a turn, giving eight teeth. Above 0.2 it holds for about
        // 20 of each 45 degrees, so a tooth is a little narrower than the gap beside it.
        const bool tooth = std::cos(angle * 8.0f) > 0.2f;
        return r > hole && (r < inner || (tooth && r < outer)) ? 1.0f : 0.0f;
    };
    return PaintLayers(size, size,
                       {{Disc(c, size * 0.5f - 2.0f), {0.1f, 0.14f, 0.18f, 0.35f}},
                        {gear, {1.0f, 1.0f, 1.0f, 0.9f}}});
}

// A white face with a soft shadow and a thin rim, for tinting in the scene.
std::vector<engine::Color32> Face(int width, int height, float radius) {
    // The face sits 2 pixels high to make room below. At height 96 it spans 7 to 93, and its
    // shadow, 3 lower with a blur of 3, ends at y = 1, still inside the picture.
    const glm::vec2 c(width * 0.5f, height * 0.5f + 2.0f);
    const glm::vec2 half(width * 0.5f - 4.0f, height * 0.5f - 5.0f);
    return PaintLayers(width, height,
                       {{SoftBox(c - glm::vec2(0.0f, 3.0f), half, radius, 3.0f), kShadow},
                        {RoundedBox(c, half, radius), kRim},
                        {RoundedBox(c, half - 2.5f, radius - 2.5f), kWhite}});
}

std::vector<engine::Color32> Knob(int size) {
    const glm::vec2 c(size * 0.5f, size * 0.5f + 2.0f);
    const float r = size * 0.5f - 5.0f;
    // A box whose half size equals its corner radius is a circle, so SoftBox gives a round shadow
    // to match the disc.
    return PaintLayers(size, size,
                       {{SoftBox(c - glm::vec2(0.0f, 3.0f), glm::vec2(r), r, 3.0f), kShadow},
                        {Disc(c, r), kRim},
                        {Disc(c, r - 2.0f), kWhite}});
}

// Row icons, each in its own colour: a sparkle for effects, a speech bubble for voices, a
// note for music and a loudspeaker for the volume.
std::vector<engine::Color32> Sparkle(int size) {
    const glm::vec2 c(size * 0.5f);
    auto star = [=](glm::vec2 centre, float reach) {
        return [=](glm::vec2 p) {
            const glm::vec2 d = glm::abs(p - centre) / reach;
            // Square roots pull the sides inwards to make four thin points that end at `reach`. On
            // the diagonal the edge lies at (0.25, 0.25) of the reach, where 0.5 + 0.5 = 1; a
            // plain diamond would go out to (0.5, 0.5).
            return std::sqrt(d.x) + std::sqrt(d.y) < 1.0f ? 1.0f : 0.0f;
        };
    };
    const engine::Color gold{1.0f, 0.72f, 0.2f, 1.0f};
    return PaintLayers(size, size,
                       {{star(c - glm::vec2(size * 0.08f), size * 0.4f), gold},
                        {star(c + glm::vec2(size * 0.28f), size * 0.16f), gold}});
}

std::vector<engine::Color32> Bubble(int size) {
    const float s = static_cast<float>(size);
    const glm::vec2 c(s * 0.5f, s * 0.56f);
    const engine::Color pink{0.95f, 0.42f, 0.6f, 1.0f};
    GateShape tail = [=](glm::vec2 p) {
        const glm::vec2 q = (p - glm::vec2(s * 0.3f, s * 0.12f)) / s;
        return q.x >= 0.0f && q.y >= 0.0f && q.x + q.y * 0.8f < 0.22f ? 1.0f : 0.0f;
    };
    GateShape dots = [=](glm::vec2 p) {
        for (float dx : {-0.18f, 0.0f, 0.18f})
            if (glm::length(p - (c + glm::vec2(dx * s, 0.0f))) < s * 0.055f) return 1.0f;
        return 0.0f;
    };
    // Body and tail share one pink, so their overlap shows no seam; the dots come last to lie on
    // top.
    return PaintLayers(
        size, size,
        {{RoundedBox(c, {s * 0.42f, s * 0.3f}, s * 0.22f), pink}, {tail, pink}, {dots, kWhite}});
}

std::vector<engine::Color32> Note(int size) {
    const float s = static_cast<float>(size);
    const engine::Color blue{0.33f, 0.52f, 0.95f, 1.0f};
    GateShape head = [=](glm::vec2 p) {
        // Dividing by the two half axes turns the ellipse into a unit circle, so the test below is
        // a plain squared length against 1.
        const glm::vec2 d = (p - glm::vec2(s * 0.36f, s * 0.26f)) / glm::vec2(s * 0.17f, s * 0.13f);
        return glm::dot(d, d) < 1.0f ? 1.0f : 0.0f;
    };
    return PaintLayers(size, size,
                       {{head, blue},
                        {Segment({s * 0.5f, s * 0.28f}, {s * 0.5f, s * 0.86f}, s * 0.07f), blue},
                        {Segment({s * 0.5f, s * 0.86f}, {s * 0.74f, s * 0.66f}, s * 0.08f), blue}});
}

std::vector<engine::Color32> Speaker(int size) {
    const float s = static_cast<float>(size);
    const engine::Color teal{0.16f, 0.52f, 0.54f, 1.0f};
    GateShape horn = [=](glm::vec2 p) {
        const glm::vec2 q = p / s;
        // Half the height at this x: a steady 0.12 for the box at the back, then widening to about
        // 0.36 at the mouth, x = 0.52.
        const float spread = q.x < 0.3f ? 0.12f : 0.12f + (q.x - 0.3f) * 1.1f;
        return q.x > 0.12f && q.x < 0.52f && std::abs(q.y - 0.5f) < spread ? 1.0f : 0.0f;
    };
    auto wave = [=](float radius) {
        return [=](glm::vec2 p) {
            const glm::vec2 d = p - glm::vec2(s * 0.5f);
            const float angle = std::atan2(d.y, d.x);
            return std::abs(glm::length(d) - radius) < s * 0.035f &&
                           std::abs(angle) < std::numbers::pi_v<float> / 4.0f
                       ? 1.0f
                       : 0.0f;
        };
    };
    return PaintLayers(size, size, {{horn, teal}, {wave(s * 0.16f), teal}, {wave(s * 0.3f), teal}});
}

}  // namespace

void WriteGrownupsArt(AssetWriter& out) {
    out.Png("Grownups/gear.png", 96, 96, GearBadge(96));
    // The same values as the gate card's face and border, which are private to gate_art.cpp;
    // change both places to keep the cards alike.
    const engine::Color face{1.0f, 0.99f, 0.96f, 1.0f}, border{0.85f, 0.82f, 0.76f, 1.0f};
    out.Png("Grownups/card.png", 1120, 740, CardPixels(1120, 740, 40.0f, face, border));
    out.Png("Grownups/card_portrait.png", 720, 1320, CardPixels(720, 1320, 40.0f, face, border));
    out.Png("Grownups/button.png", 440, 96, Face(440, 96, 30.0f));
    out.Png("Grownups/button_small.png", 200, 96, Face(200, 96, 30.0f));
    out.Png("Grownups/switch.png", 168, 88, Face(168, 88, 40.0f));
    out.Png("Grownups/track.png", 440, 32, Face(440, 32, 12.0f));
    out.Png("Grownups/knob.png", 80, 80, Knob(80));
    // The panel asks for these four by name without the extension, three of them through IconOf,
    // so a new name here must be changed there too.
    out.Png("Grownups/effects.png", 72, 72, Sparkle(72));
    out.Png("Grownups/voices.png", 72, 72, Bubble(72));
    out.Png("Grownups/music.png", 72, 72, Note(72));
    out.Png("Grownups/volume.png", 72, 72, Speaker(72));
}

}  // namespace assetgen
