/*
 * Paints the gate's pictures by stacking coloured shapes. A shape is a function that gives the
 * coverage at a point, and PaintLayers samples it within each pixel, averages the samples and lays
 * the colour over what the earlier layers left, so the list runs from bottom to top. Most shapes
 * here answer just 0 or 1 and get their smooth edges from that averaging, while SoftBox fades by
 * itself for shadows. WriteGateArt picks the sizes and file names; the shape makers and CardPixels
 * are open to other painters as well.
 */
#include "gate_art.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace assetgen {
namespace {

// Sixteen samples per pixel, so a hard edge comes out in steps of 1/16. The cost grows with the
// square: a three-layer 720 x 1160 card already makes about 40 million shape calls.
constexpr int kSamples = 4;

// Teal for what a grown-up reads first, warm white for surfaces: calm, not childish.
constexpr engine::Color kCardFace{1.0f, 0.99f, 0.96f, 1.0f};
constexpr engine::Color kCardBorder{0.85f, 0.82f, 0.76f, 1.0f};
constexpr engine::Color kTeal{0.16f, 0.52f, 0.54f, 1.0f};
constexpr engine::Color kKeyFace{0.95f, 0.96f, 0.97f, 1.0f};
constexpr engine::Color kKeyBorder{0.78f, 0.82f, 0.86f, 1.0f};
constexpr engine::Color kInk{0.22f, 0.27f, 0.33f, 1.0f};

float BoxDistance(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float radius) {
    // Signed distance to the outline, negative inside. For the key's box, half size (62, 48) and
    // radius 20, the centre gives q = (-42, -28), so 0 - 28 - 20 = -48: the way to the nearest
    // side.
    const glm::vec2 q = glm::abs(p - centre) - half + radius;
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

engine::Color Over(engine::Color dst, engine::Color src, float coverage) {
    // Coverage scales the layer's own alpha. White at 0.9 over the badge's 0.35 disc, fully
    // covered, gives 0.9 + 0.35 * 0.1 = 0.935.
    const float a = src.a * coverage;
    const float outA = a + dst.a * (1.0f - a);
    // Nothing below and nothing on top: leave before mix divides by zero.
    if (outA <= 0.0f) return {0, 0, 0, 0};
    auto mix = [&](float s, float d) { return (s * a + d * dst.a * (1.0f - a)) / outA; };
    return {mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b), outA};
}

std::uint8_t Byte(float v) {
    // The clamp comes first because a value outside 0..255 would not survive the cast to a byte;
    // 0.5 rounds up to 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// A power badge: a dark translucent disc with a white ring open at the top and a bar.
std::vector<engine::Color32> PowerBadge(int size) {
    const glm::vec2 c(size * 0.5f);
    const float r = size * 0.5f - 2.0f, ring = size * 0.22f, t = size * 0.075f;
    GateShape disc = [=](glm::vec2 p) { return glm::length(p - c) < r ? 1.0f : 0.0f; };
    GateShape arc = [=](glm::vec2 p) {
        const glm::vec2 d = p - c;
        const float angle = std::atan2(d.x, d.y);  // 0 straight up
        // The angle runs from -pi to pi around straight up, so dropping 0.6 to either side opens a
        // gap of 1.2 radians, about 69 degrees, for the bar to stand in.
        return std::abs(glm::length(d) - ring) < t * 0.5f && std::abs(angle) > 0.6f ? 1.0f : 0.0f;
    };
    GateShape bar =
        Segment(c + glm::vec2(0.0f, ring * 0.15f), c + glm::vec2(0.0f, ring * 1.15f), t);
    return PaintLayers(size, size,
                       {{disc, {0.1f, 0.14f, 0.18f, 0.35f}},
                        {arc, {1.0f, 1.0f, 1.0f, 0.9f}},
                        {bar, {1.0f, 1.0f, 1.0f, 0.9f}}});
}

std::vector<engine::Color32> CloseButton(int size) {
    const glm::vec2 c(size * 0.5f);
    const float r = size * 0.5f - 3.0f, arm = size * 0.17f, t = size * 0.08f;
    GateShape disc = [=](glm::vec2 p) { return glm::length(p - c) < r ? 1.0f : 0.0f; };
    GateShape a = Segment(c - glm::vec2(arm), c + glm::vec2(arm), t);
    GateShape b = Segment(c + glm::vec2(-arm, arm), c + glm::vec2(arm, -arm), t);
    return PaintLayers(size, size, {{disc, kKeyFace}, {a, kInk}, {b, kInk}});
}

// The delete key's sign: a tag pointing left with a cross in it.
std::vector<engine::Color32> DeleteSign(int width, int height) {
    const float mid = height * 0.5f, t = height * 0.09f;
    const float tipX = width * 0.1f, left = width * 0.36f, right = width * 0.9f;
    const float halfHeight = mid - t;
    // How fast the tag's half height grows from the tip to the body. At 80 x 56 it is 22.96 /
    // 20.8, about 1.1 pixels up for each pixel to the right.
    const float slope = halfHeight / (left - tipX);
    // Tests the tag grown or, with a negative value, shrunk by `grow`. The outline is what lies in
    // the grown tag but not in the shrunk one, so the stroke straddles the true edge.
    auto tag = [=](glm::vec2 p, float grow) {
        const float dy = std::abs(p.y - mid);
        if (dy > halfHeight + grow || p.x > right + grow) return false;
        return p.x >= left || dy <= (p.x - tipX) * slope + grow;
    };
    GateShape outline = [=](glm::vec2 p) {
        return tag(p, t * 0.5f) && !tag(p, -t * 0.5f) ? 1.0f : 0.0f;
    };
    const float arm = mid * 0.3f;
    const glm::vec2 x((left + right) * 0.5f + t * 0.5f, mid);
    GateShape a = Segment(x - glm::vec2(arm), x + glm::vec2(arm), t);
    GateShape b = Segment(x + glm::vec2(-arm, arm), x + glm::vec2(arm, -arm), t);
    return PaintLayers(width, height, {{outline, kInk}, {a, kInk}, {b, kInk}});
}

// The swipe card: a face with a teal band behind the title.
std::vector<engine::Color32> SwipeCard(int scale) {
    // All measures below carry the scale, so the three sizes show the same card.
    const int w = 280 * scale, h = 180 * scale;
    const glm::vec2 c(w * 0.5f, h * 0.5f);
    const glm::vec2 half(w * 0.5f - 6.0f * scale, h * 0.5f - 6.0f * scale);
    const float radius = 14.0f * scale;
    GateShape face = RoundedBox(c, half, radius);
    // Asking the face for its coverage keeps the band inside the card's rounded upper corners.
    GateShape band = [=](glm::vec2 p) { return p.y > h * 0.62f ? face(p) : 0.0f; };
    return PaintLayers(
        w, h,
        {{SoftBox(c - glm::vec2(0, 2.0f * scale), half, radius, 5.0f * scale), {0, 0, 0, 0.35f}},
         {face, kCardFace},
         {band, {0.82f, 0.93f, 0.92f, 1.0f}}});
}

}  // namespace

std::vector<engine::Color32> PaintLayers(int width, int height,
                                         const std::vector<GateLayer>& layers) {
    // Widened before multiplying, so the product is not worked out in int.
    std::vector<engine::Color32> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            engine::Color out{0, 0, 0, 0};
            for (const GateLayer& layer : layers) {
                float coverage = 0.0f;
                // Samples sit at 0.125, 0.375, 0.625 and 0.875 of the pixel on both axes. Their
                // mean is the coverage: an edge that takes in 8 of the 16 gives 0.5.
                for (int sy = 0; sy < kSamples; ++sy)
                    for (int sx = 0; sx < kSamples; ++sx)
                        coverage +=
                            layer.shape({x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples});
                coverage /= kSamples * kSamples;
                if (coverage > 0.0f) out = Over(out, layer.color, coverage);
            }
            // Transparent texels keep the card's colour so filtering shows no dark fringe.
            if (out.a <= 0.0f) out = {kCardFace.r, kCardFace.g, kCardFace.b, 0.0f};
            pixels[static_cast<std::size_t>(y) * width + x] = {Byte(out.r), Byte(out.g),
                                                               Byte(out.b), Byte(out.a)};
        }
    return pixels;
}

GateShape RoundedBox(glm::vec2 centre, glm::vec2 half, float radius) {
    // Captures by value, since the shape is called after this function has returned and its
    // parameters are gone.
    return [=](glm::vec2 p) { return BoxDistance(p, centre, half, radius) < 0.0f ? 1.0f : 0.0f; };
}

GateShape SoftBox(glm::vec2 centre, glm::vec2 half, float radius, float blur) {
    return [=](glm::vec2 p) {
        const float d = BoxDistance(p, centre, half, radius);
        // Fades across the outline, not just outside it: with blur 8 it is 1 at 8 pixels inside,
        // 0.5 on the edge and 0 at 8 pixels outside. The blur must be above zero, as it divides.
        return std::clamp(0.5f - d / (2.0f * blur), 0.0f, 1.0f);
    };
}

GateShape Segment(glm::vec2 a, glm::vec2 b, float thickness) {
    return [=](glm::vec2 p) {
        const glm::vec2 ab = b - a;
        // The ends must be two different points, or this divides by zero.
        const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
        return glm::length(p - (a + ab * t)) < thickness * 0.5f ? 1.0f : 0.0f;
    };
}

std::vector<engine::Color32> CardPixels(int width, int height, float radius, engine::Color face,
                                        engine::Color border) {
    const glm::vec2 c(width * 0.5f, height * 0.5f);
    // Room for the shadow, which is shifted down 4 and fades for 8 more, reaching 12 below the
    // box. A stronger shift or blur needs a wider margin, or the picture's edge cuts it off.
    const float margin = 14.0f;
    const glm::vec2 half(width * 0.5f - margin, height * 0.5f - margin);
    return PaintLayers(width, height,
                       {{SoftBox(c - glm::vec2(0.0f, 4.0f), half, radius, 8.0f), {0, 0, 0, 0.3f}},
                        {RoundedBox(c, half, radius), border},
                        {RoundedBox(c, half - 2.0f, radius - 2.0f), face}});
}

void WriteGateArt(AssetWriter& out) {
    out.Png("ParentalGate/card_landscape.png", 1040, 680,
            CardPixels(1040, 680, 36.0f, kCardFace, kCardBorder));
    out.Png("ParentalGate/card_portrait.png", 720, 1160,
            CardPixels(720, 1160, 36.0f, kCardFace, kCardBorder));
    // Keys and fields carry no shadow margin of their own: a thin one is part of the face.
    out.Png("ParentalGate/key.png", 132, 104,
            PaintLayers(132, 104,
                        {{SoftBox({66, 50}, {62, 48}, 20, 2), {0, 0, 0, 0.25f}},
                         {RoundedBox({66, 53}, {62, 48}, 20), kKeyBorder},
                         {RoundedBox({66, 53}, {60, 46}, 18), kKeyFace}}));
    out.Png("ParentalGate/digit_field.png", 84, 104,
            PaintLayers(84, 104,
                        {{RoundedBox({42, 52}, {40, 50}, 14), {0.91f, 0.95f, 0.95f, 1.0f}},
                         {RoundedBox({42, 6}, {30, 3}, 3), kTeal}}));
    out.Png("ParentalGate/close.png", 80, 80, CloseButton(80));
    out.Png("ParentalGate/delete.png", 80, 56, DeleteSign(80, 56));
    out.Png("ParentalGate/power.png", 96, 96, PowerBadge(96));
    for (int scale : {1, 2, 4}) {
        // Sizes 1, 2 and 4 give no suffix, "-hd" and "-hd2". A further scale needs a suffix of its
        // own, or it would overwrite the plain picture.
        const std::string suffix = scale == 4 ? "-hd2" : scale == 2 ? "-hd" : "";
        out.Png("Textures/parental_lock" + suffix + ".png", 280 * scale, 180 * scale,
                SwipeCard(scale));
    }
}

}  // namespace assetgen
