/*
 * Holds the table of wearable decorations and writes each one as a mesh and a one-node scene with
 * a collider and an AccessoryHolder component. Items() ties a name to a kind, a collider size and
 * a function that draws the mesh; WriteAccessoryItems walks the table, runs those functions and
 * works out the scales from the sizes. The drawing functions stack flat shapes from back to front
 * in steps of kLayer. The name is the key throughout: the slot and table lists, the lookups and
 * the written paths all depend on the same spelling.
 */
#include "accessory_items.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "accessory_art.h"
#include "materials.h"
#include "scene_node.h"
#include "solid_shapes.h"

namespace assetgen {
namespace {

constexpr int kAccessoryLayer = 9;
constexpr float kTau = 6.2831853f;

// Chooses the rule in SmallestScale and sets the two flags of the written component. kClip is
// everything that is neither hat nor glasses, ties and the clown nose included, and leaves both
// flags false.
enum class Kind { kClip, kHat, kGlasses };

// One row of the table. `size` is typed in by hand and not measured from the mesh, yet the
// collider and all the scales come from it, so a changed drawing needs its size looked at again.
struct Item {
    const char* name;
    Kind kind;
    glm::vec2 size;  // collider, width and height
    // A std::function, so that a row can hold a plain function or a lambda that passes arguments,
    // as the bows do.
    std::function<MeshData()> build;
    float worn = 0.0f;  // longest side on the customer; 0: as its kind
};

// How large an item is worn: the box shows it at half that (its smallest scale) and lets it
// grow to it when it comes out; a pinch makes it up to twice as large again.
constexpr float kHatWidth = 0.56f, kGlassesWidth = 0.5f, kClipSide = 0.26f;
// Twice to get from the box's half size to the worn size, and twice again for the pinch.
constexpr float kLargestPinch = 4.0f;  // times the smallest scale
// Items on the table's page stand this long on their longest side, with a slightly wider
// shadow.
constexpr float kOnTableSide = 0.3f;
constexpr float kShadowWidening = 1.2f;

// Hats.

MeshData PartyHat() {
    // Half the cone's width at height y: 0.17 at the base, y = -0.2, and 0 at the tip, y = 0.2.
    auto halfWidth = [](float y) { return 0.17f * (0.2f - y) / 0.4f; };
    MeshData m =
        Inked({0, 0, 0}, {{-0.17f, -0.2f}, {0.17f, -0.2f}, {0.0f, 0.2f}}, Rgb(120, 200, 255));
    for (int i = 0; i < 3; ++i) {
        // Each stripe is a trapezium whose ends follow the cone. The first runs from y = -0.15 to
        // -0.105 with half widths of about 0.149 and 0.130. Its corners are given relative to
        // `mid`, because Inked places an outline about its centre.
        const float y0 = -0.15f + 0.11f * i, y1 = y0 + 0.045f, mid = 0.5f * (y0 + y1);
        const float w0 = halfWidth(y0), w1 = halfWidth(y1);
        m.Append(Inked({0, mid, kLayer},
                       {{-w0, y0 - mid}, {w0, y0 - mid}, {w1, y1 - mid}, {-w1, y1 - mid}},
                       Rgb(255, 120, 170)));
    }
    m.Append(InkedEllipse({0, 0.21f, 2 * kLayer}, {0.045f, 0.045f}, Rgb(255, 230, 90)));
    m.Append(InkedRect({0, -0.2f, 2 * kLayer}, {0.38f, 0.05f}, 0.02f, Rgb(255, 230, 90)));
    return m;
}

MeshData Crown() {
    // The outline is shifted down by 0.02 as a whole, so its points end at y = 0.1, 0.12 and 0.1.
    MeshData m = Inked({0, -0.02f, 0},
                       {{-0.2f, -0.1f},
                        {0.2f, -0.1f},
                        {0.2f, 0.12f},
                        {0.1f, 0.02f},
                        {0.0f, 0.14f},
                        {-0.1f, 0.02f},
                        {-0.2f, 0.12f}},
                       Rgb(255, 205, 60));
    const glm::vec3 jewels[] = {Rgb(255, 80, 110), Rgb(90, 200, 255), Rgb(120, 230, 120)};
    for (int i = 0; i < 3; ++i)
        m.Append(InkedEllipse({-0.1f + 0.1f * i, -0.07f, kLayer}, {0.028f, 0.028f}, jewels[i]));
    // The balls sit 0.01 above the three points, and the middle one is higher because its point
    // is. They have to be moved along with the outline.
    for (float x : {-0.2f, 0.0f, 0.2f})
        m.Append(InkedEllipse({x, x == 0.0f ? 0.13f : 0.11f, kLayer}, {0.022f, 0.022f},
                              Rgb(255, 240, 150)));
    m.Append(Shine({-0.14f, 0.0f, 2 * kLayer}, {0.012f, 0.04f}));
    return m;
}

MeshData TopHat() {
    MeshData m = InkedRect({0, 0.03f, 0}, {0.26f, 0.3f}, 0.03f, Rgb(60, 55, 80));
    // A hair wider than the hat (0.262 against 0.26), so the band covers it right to the edges.
    m.Append(InkedRect({0, -0.07f, kLayer}, {0.262f, 0.06f}, 0.005f, Rgb(240, 70, 90)));
    // The hat's box ends at y = -0.12, within the brim's -0.155 to -0.105, so the brim in front
    // hides its lower edge.
    m.Append(InkedRect({0, -0.13f, 2 * kLayer}, {0.44f, 0.05f}, 0.025f, Rgb(60, 55, 80)));
    m.Append(InkedEllipse({0.07f, -0.07f, 2 * kLayer}, {0.03f, 0.03f}, Rgb(255, 220, 90)));
    m.Append(Shine({-0.08f, 0.06f, kLayer}, {0.015f, 0.08f}));
    return m;
}

MeshData CowboyHat() {
    MeshData m = Inked({0, 0.02f, 0},
                       Rounded(std::vector<glm::vec2>{{-0.14f, -0.06f},
                                                      {0.14f, -0.06f},
                                                      {0.12f, 0.1f},
                                                      {0.05f, 0.13f},
                                                      {0.0f, 0.09f},
                                                      {-0.05f, 0.13f},
                                                      {-0.12f, 0.1f}},
                               0.03f, true),
                       Rgb(190, 120, 70));
    m.Append(InkedRect({0, -0.015f, kLayer}, {0.28f, 0.035f}, 0.01f, Rgb(120, 70, 40)));
    // The brim lies before both the hat and its band. Its upper edge is at y = -0.01 in the middle
    // and falls away to the sides, so it hides the straight bottom of the hat and makes the band
    // look curved.
    m.Append(InkedEllipse({0, -0.06f, 2 * kLayer}, {0.27f, 0.05f}, Rgb(200, 135, 80)));
    m.Append(InkedEllipse({0.0f, -0.015f, 2 * kLayer}, {0.022f, 0.022f}, Rgb(255, 215, 80)));
    return m;
}

MeshData WizardHat() {
    // The fourth corner, (0.12, 0.2), is the bent tip. The last ball below repeats these
    // coordinates and must move with it.
    MeshData m = Inked({0, 0, 0},
                       {{-0.16f, -0.15f},
                        {0.16f, -0.15f},
                        {0.06f, 0.1f},
                        {0.12f, 0.2f},
                        {0.0f, 0.14f},
                        {-0.04f, 0.08f}},
                       Rgb(90, 90, 220));
    m.Append(Inked({-0.02f, -0.02f, kLayer}, StarOutline(0.045f, 0.02f, 5), Rgb(255, 225, 80)));
    m.Append(Inked({0.07f, -0.09f, kLayer}, StarOutline(0.025f, 0.011f, 5), Rgb(255, 225, 80)));
    m.Append(InkedEllipse({0, -0.15f, 2 * kLayer}, {0.24f, 0.04f}, Rgb(110, 110, 240)));
    m.Append(InkedEllipse({0.12f, 0.2f, 2 * kLayer}, {0.025f, 0.025f}, Rgb(255, 225, 80)));
    return m;
}

MeshData ChefHat() {
    MeshData m;
    const glm::vec3 white = Rgb(250, 250, 255);
    m.Append(InkedEllipse({-0.09f, 0.06f, 0}, {0.09f, 0.08f}, white));
    m.Append(InkedEllipse({0.09f, 0.06f, 0}, {0.09f, 0.08f}, white));
    // All the large pieces are the same white and only ink tells them apart. The middle puff is a
    // layer nearer so that its rim shows against the two behind it.
    m.Append(InkedEllipse({0.0f, 0.1f, kLayer}, {0.1f, 0.09f}, white));
    m.Append(InkedRect({0, -0.06f, 2 * kLayer}, {0.26f, 0.1f}, 0.02f, white));
    for (float x : {-0.07f, 0.0f, 0.07f})
        m.Append(RoundedRect({x, -0.06f, 3 * kLayer}, {0.008f, 0.07f}, 0.004f,
                             Solid(Rgb(220, 225, 240))));
    return m;
}

MeshData Beanie() {
    // The upper half of an ellipse centred on y = -0.04, which is therefore the flat bottom of the
    // dome.
    MeshData m = InkedEllipse({0, -0.04f, 0}, {0.2f, 0.17f}, Rgb(240, 80, 90), 0.0f, 180.0f);
    for (int i = -2; i <= 2; ++i) {
        const float x = 0.065f * static_cast<float>(i);
        // Height of the dome above this rib, from the ellipse's equation: at x = 0.13 it is about
        // 0.089, at x = 0 it is 0.13. The ribs must stay within 0.2 of the middle, or the root
        // gets a negative number.
        const float top = -0.04f + 0.17f * std::sqrt(1.0f - (x / 0.2f) * (x / 0.2f));
        // Reaches from the dome's bottom to `top`, less 0.01 at either end: the middle rib runs
        // from y = -0.03 to 0.12.
        m.Append(RoundedRect({x, 0.5f * (top - 0.04f), kLayer}, {0.022f, top + 0.04f - 0.02f},
                             0.01f, Solid(Rgb(210, 55, 70))));
    }
    m.Append(InkedRect({0, -0.07f, 2 * kLayer}, {0.43f, 0.07f}, 0.03f, Rgb(255, 230, 120)));
    m.Append(InkedEllipse({0, 0.15f, 2 * kLayer}, {0.05f, 0.05f}, Rgb(255, 250, 250)));
    return m;
}

MeshData FlowerCrown() {
    MeshData m;
    m.Append(ArcBand({0, -0.2f, 0}, {0.24f, 0.2f}, 0.04f, 25.0f, 155.0f, Solid(Rgb(90, 180, 90))));
    const glm::vec3 petals[] = {Rgb(255, 130, 180), Rgb(255, 220, 80), Rgb(170, 130, 255),
                                Rgb(255, 160, 90), Rgb(120, 200, 255)};
    for (int i = 0; i < 5; ++i) {
        // Flowers at 35, 62.5, 90, 117.5 and 145 degrees, on the same ellipse as the green band,
        // which goes on for ten degrees past the outer two. Changing the band's centre or radii
        // means changing them here too.
        const float a = glm::radians(35.0f + 27.5f * i);
        m.Append(Flower({0.24f * std::cos(a), -0.2f + 0.2f * std::sin(a), kLayer}, 0.06f, petals[i],
                        Rgb(255, 245, 200), 5));
    }
    return m;
}

MeshData Tiara() {
    MeshData m =
        ArcBand({0, -0.12f, 0}, {0.2f, 0.14f}, 0.03f, 20.0f, 160.0f, Solid(Rgb(215, 220, 240)));
    for (int i = 0; i < 5; ++i) {
        // Five spikes from 40 to 140 degrees, 25 apart. The one at 90 degrees is taller, and each
        // stands upright with its foot on the band's ellipse.
        const float a = glm::radians(40.0f + 25.0f * i), tall = i == 2 ? 0.06f : 0.035f;
        m.Append(Inked({0.2f * std::cos(a), -0.12f + 0.14f * std::sin(a), kLayer},
                       {{-0.02f, 0.0f}, {0.02f, 0.0f}, {0.0f, tall}}, Rgb(225, 230, 250)));
    }
    m.Append(Inked({0, 0.03f, 2 * kLayer}, HeartOutline(0.06f), Rgb(255, 90, 160)));
    m.Append(Shine({-0.01f, 0.04f, 3 * kLayer}, {0.006f, 0.01f}));
    return m;
}

MeshData BunnyEars() {
    MeshData m;
    for (float side : {-1.0f, 1.0f}) {
        m.Append(InkedEllipse({side * 0.08f, 0.06f, 0}, {0.05f, 0.13f}, Rgb(255, 255, 255)));
        m.Append(InkedEllipse({side * 0.08f, 0.06f, kLayer}, {0.025f, 0.09f}, Rgb(255, 170, 200)));
    }
    // Nearest of all, since it has to cover the lower ends of the ears: these end at y = -0.07
    // (0.06 - 0.13), which is where the band's ellipse passes at x = 0.08.
    m.Append(ArcBand({0, -0.2f, 2 * kLayer}, {0.2f, 0.14f}, 0.03f, 20.0f, 160.0f,
                     Solid(Rgb(255, 120, 170))));
    return m;
}

// Glasses: two frames with light lenses and a bridge.

MeshData PairOfFrames(const std::vector<glm::vec2>& rim, const std::vector<glm::vec2>& lens,
                      const glm::vec3& frame, const glm::vec3& glass, float apart = 0.11f) {
    // The frame is a filled shape with a smaller, opaque lens laid over it, so the visible ring is
    // the difference between the two outlines: 0.085 against 0.068 leaves 0.017 on the round
    // glasses. `lens` must therefore fit inside `rim`.
    MeshData m;
    for (float side : {-1.0f, 1.0f}) {
        m.Append(Inked({side * apart, 0, 0}, rim, frame));
        m.Append(Polygon({side * apart, 0, kLayer}, lens, Unshaded(glass)));
        m.Append(Shine({side * apart - 0.03f, 0.025f, 2 * kLayer}, {0.01f, 0.018f}));
    }
    // Each end lies 0.05 from the centre of its frame whatever `apart` is (0.11 gives a bridge
    // 0.12 long). One layer back, so the frames cover the ends.
    m.Append(InkedRect({0, 0.02f, -kLayer}, {2.0f * apart - 0.1f, 0.02f}, 0.008f, frame));
    return m;
}

MeshData StarGlasses() {
    return PairOfFrames(StarOutline(0.1f, 0.055f, 5), StarOutline(0.075f, 0.038f, 5),
                        Rgb(255, 110, 180), Rgb(200, 235, 255));
}
MeshData HeartGlasses() {
    return PairOfFrames(HeartOutline(0.19f), HeartOutline(0.14f), Rgb(230, 60, 90),
                        Rgb(255, 215, 230));
}
MeshData Sunglasses() {
    // The lens is 0.02 smaller both ways and its corner radius 0.01 less, which leaves an even
    // edge of 0.01 all round.
    return PairOfFrames(RoundedOutline({0.17f, 0.11f}, 0.04f),
                        RoundedOutline({0.15f, 0.09f}, 0.03f), Rgb(40, 40, 50), Rgb(60, 70, 100),
                        0.105f);
}
MeshData RoundGlasses() {
    return PairOfFrames(EllipseOutline({0.085f, 0.085f}), EllipseOutline({0.068f, 0.068f}),
                        Rgb(150, 90, 50), Rgb(215, 245, 255), 0.1f);
}

// Things for the face.

MeshData Mustache() {
    MeshData m;
    for (float side : {-1.0f, 1.0f}) {
        // Each half reaches 0.01 past the middle (0.065 wide from a centre 0.055 out). Both faces
        // lie in front of both rims, so no ink line shows where they join.
        m.Append(InkedEllipse({side * 0.055f, 0, 0}, {0.065f, 0.03f}, Rgb(70, 45, 35)));
        m.Append(ArcBand({side * 0.115f, 0.015f, kLayer}, {0.025f, 0.025f}, 0.016f,
                         side > 0 ? -90.0f : 90.0f, side > 0 ? 120.0f : 300.0f,
                         Solid(Rgb(70, 45, 35)), true));
    }
    return m;
}

MeshData ClownNose() {
    MeshData m = InkedEllipse({0, 0, 0}, {0.05f, 0.05f}, Rgb(240, 40, 50));
    m.Append(Shine({-0.015f, 0.018f, kLayer}, {0.012f, 0.009f}));
    return m;
}

// For the strands: bows, clips and flowers.

MeshData Bow(const glm::vec3& colour, float width, bool dots) {
    // Half the width and half the height; a width of 0.2 gives 0.1 and 0.064. The two loops are
    // triangles whose points meet at x = 0.
    const float w = width * 0.5f, h = width * 0.32f;
    MeshData m = Inked({-w * 0.5f, 0, 0}, {{w * 0.5f, 0}, {-w * 0.5f, -h}, {-w * 0.5f, h}}, colour);
    m.Append(Inked({w * 0.5f, 0, 0}, {{-w * 0.5f, 0}, {w * 0.5f, -h}, {w * 0.5f, h}}, colour));
    if (dots)
        for (float side : {-1.0f, 1.0f})
            for (const glm::vec2 at : {glm::vec2(0.45f, 0.35f), glm::vec2(0.75f, -0.3f)})
                m.Append(FlatEllipse({side * w * at.x, h * at.y, kLayer}, glm::vec2(h * 0.2f),
                                     Solid(Rgb(255, 255, 255))));
    // The knot, a darker shade of the same colour, covers the place where the two points meet.
    m.Append(InkedEllipse({0, 0, 2 * kLayer}, {w * 0.22f, h * 0.55f}, colour * 0.8f));
    return m;
}

MeshData FlowerClip() {
    return Flower({0, 0, 0}, 0.08f, Rgb(255, 150, 200), Rgb(255, 225, 80), 5);
}
MeshData Daisy() {
    return Flower({0, 0, 0}, 0.08f, Rgb(255, 255, 255), Rgb(255, 200, 40), 8);
}
MeshData Sunflower() {
    MeshData m = Flower({0, 0, 0}, 0.09f, Rgb(255, 205, 40), Rgb(140, 85, 40), 10);
    for (int i = 0; i < 5; ++i) {
        const float a = kTau * i / 5.0f;
        // Flower already puts its middle one layer up, so the seeds have to lie higher than that.
        // Their ring ends 0.026 from the centre, inside the middle's 0.034.
        m.Append(FlatEllipse({0.02f * std::cos(a), 0.02f * std::sin(a), 3 * kLayer},
                             glm::vec2(0.006f), Solid(Rgb(90, 50, 25))));
    }
    return m;
}

MeshData ButterflyClip() {
    MeshData m;
    for (float side : {-1.0f, 1.0f}) {
        m.Append(InkedEllipse({side * 0.045f, 0.025f, 0}, {0.045f, 0.04f}, Rgb(150, 120, 255)));
        m.Append(
            InkedEllipse({side * 0.035f, -0.03f, kLayer}, {0.032f, 0.028f}, Rgb(110, 210, 255)));
        m.Append(FlatEllipse({side * 0.05f, 0.03f, 2 * kLayer}, {0.012f, 0.012f},
                             Solid(Rgb(255, 255, 255))));
    }
    // The upper wings just touch at x = 0 and the lower ones leave a narrow gap there; the body in
    // front covers both.
    m.Append(InkedEllipse({0, 0, 3 * kLayer}, {0.012f, 0.05f}, Rgb(70, 50, 90)));
    return m;
}

MeshData StarClip() {
    MeshData m = Inked({0, 0, 0}, StarOutline(0.075f, 0.035f, 5), Rgb(255, 215, 60));
    m.Append(Face({0, -0.005f, kLayer}, 0.02f));
    return m;
}

MeshData HeartClip() {
    MeshData m = Inked({0, 0, 0}, HeartOutline(0.14f), Rgb(240, 60, 90));
    m.Append(Shine({-0.03f, 0.025f, kLayer}, {0.012f, 0.02f}));
    return m;
}

MeshData RainbowClip() {
    const glm::vec3 bands[] = {Rgb(240, 70, 80), Rgb(255, 170, 60), Rgb(255, 225, 70),
                               Rgb(100, 200, 100), Rgb(80, 150, 240)};
    // The coloured bands carry no ink, so one dark arc with a radius 0.005 larger lies behind them
    // all as their rim.
    MeshData m = ArcBand({0, -0.04f, -kLayer}, {0.1f, 0.1f}, 0.1f, 0.0f, 180.0f, Unshaded(kInk));
    // Each radius is 0.018 less than the last, exactly a band's width, so the bands meet without
    // gap or overlap.
    for (int i = 0; i < 5; ++i)
        m.Append(ArcBand({0, -0.04f, 0}, glm::vec2(0.095f - 0.018f * i), 0.018f, 0.0f, 180.0f,
                         Solid(bands[i])));
    // The clouds lie over the cut ends of the bands at y = -0.04.
    for (float side : {-1.0f, 1.0f})
        m.Append(
            InkedEllipse({side * 0.06f, -0.045f, kLayer}, {0.04f, 0.025f}, Rgb(255, 255, 255)));
    return m;
}

MeshData Strawberry() {
    MeshData m = Inked({0, -0.01f, 0}, HeartOutline(0.13f), Rgb(240, 60, 70));
    // Two rows of three. Odd seeds sit 0.01 lower, which drops the middle one of the lower row (y
    // = -0.03 beside -0.02) but the outer two of the upper row (y = 0 beside 0.01).
    for (int i = 0; i < 6; ++i)
        m.Append(FlatEllipse(
            {-0.03f + 0.03f * (i % 3), -0.02f + 0.03f * (i / 3) - 0.01f * (i % 2), kLayer},
            {0.005f, 0.008f}, Solid(Rgb(255, 235, 130))));
    m.Append(Inked({0, 0.045f, 2 * kLayer}, StarOutline(0.04f, 0.015f, 5), Rgb(90, 190, 80)));
    return m;
}

MeshData Duckie() {
    MeshData m = InkedEllipse({0, -0.02f, 0}, {0.08f, 0.05f}, Rgb(255, 215, 50));
    m.Append(InkedEllipse({0.035f, 0.04f, kLayer}, {0.04f, 0.04f}, Rgb(255, 215, 50)));
    m.Append(InkedEllipse({0.085f, 0.035f, 2 * kLayer}, {0.025f, 0.012f}, Rgb(255, 140, 40)));
    m.Append(FlatEllipse({0.045f, 0.05f, 2 * kLayer}, glm::vec2(0.009f), Solid(kInk)));
    m.Append(InkedEllipse({-0.02f, -0.015f, kLayer}, {0.035f, 0.02f}, Rgb(255, 235, 120)));
    return m;
}

// For the neck.

MeshData RedTie() {
    MeshData m =
        Inked({0, -0.06f, 0},
              {{-0.035f, 0.1f}, {0.035f, 0.1f}, {0.05f, -0.1f}, {0.0f, -0.14f}, {-0.05f, -0.1f}},
              Rgb(230, 50, 60));
    // Slanted stripes 0.06 apart, each rising by 0.02 from left to right and 0.012 thick.
    for (int i = 0; i < 3; ++i)
        m.Append(Inked({0, -0.02f - 0.06f * i, kLayer},
                       {{-0.04f, -0.006f}, {0.04f, 0.014f}, {0.04f, 0.026f}, {-0.04f, 0.006f}},
                       Rgb(255, 220, 90)));
    // Ends at y = 0.04, just where the body below starts (-0.06 + 0.1), so the two have to be
    // moved together.
    m.Append(Inked({0, 0.07f, 2 * kLayer},
                   {{-0.04f, 0.03f}, {0.04f, 0.03f}, {0.025f, -0.03f}, {-0.025f, -0.03f}},
                   Rgb(200, 40, 50)));
    return m;
}

MeshData PearlNecklace() {
    MeshData m;
    for (int i = 0; i <= 10; ++i) {
        // Eleven pearls from 200 to 340 degrees. The sixth is at 270, the lowest point of the
        // chain, y = -0.06, and the heart hangs below it.
        const float a = glm::radians(200.0f + 14.0f * i);
        m.Append(InkedEllipse({0.17f * std::cos(a), 0.06f + 0.12f * std::sin(a), 0},
                              glm::vec2(0.018f), Rgb(250, 245, 235)));
    }
    m.Append(Inked({0, -0.09f, kLayer}, HeartOutline(0.07f), Rgb(255, 100, 170)));
    return m;
}

// Built at the first call and kept until the program ends, so the pointers from Find stay valid.
// Names must be unique: Find stops at the first match, and a second row of the same name would be
// written to the same paths.
const std::vector<Item>& Items() {
    static const std::vector<Item> items = {
        {"PartyHat", Kind::kHat, {0.38f, 0.44f}, PartyHat},
        {"Crown", Kind::kHat, {0.4f, 0.26f}, Crown},
        {"TopHat", Kind::kHat, {0.44f, 0.34f}, TopHat},
        {"CowboyHat", Kind::kHat, {0.54f, 0.26f}, CowboyHat},
        {"WizardHat", Kind::kHat, {0.48f, 0.42f}, WizardHat},
        {"ChefHat", Kind::kHat, {0.36f, 0.3f}, ChefHat},
        {"Beanie", Kind::kHat, {0.44f, 0.3f}, Beanie},
        {"FlowerCrown", Kind::kHat, {0.56f, 0.26f}, FlowerCrown},
        {"Tiara", Kind::kHat, {0.42f, 0.18f}, Tiara},
        {"BunnyEars", Kind::kHat, {0.42f, 0.4f}, BunnyEars},
        {"StarGlasses", Kind::kGlasses, {0.44f, 0.2f}, StarGlasses},
        {"HeartGlasses", Kind::kGlasses, {0.42f, 0.2f}, HeartGlasses},
        {"Sunglasses", Kind::kGlasses, {0.4f, 0.12f}, Sunglasses},
        {"RoundGlasses", Kind::kGlasses, {0.38f, 0.18f}, RoundGlasses},
        {"Mustache", Kind::kClip, {0.28f, 0.08f}, Mustache, 0.3f},
        {"ClownNose", Kind::kClip, {0.1f, 0.1f}, ClownNose, 0.16f},
        {"PinkBow",
         Kind::kClip,
         {0.2f, 0.14f},
         [] { return Bow(Rgb(255, 120, 170), 0.2f, false); }},
        {"BlueBow", Kind::kClip, {0.2f, 0.14f}, [] { return Bow(Rgb(90, 170, 250), 0.2f, true); }},
        {"FlowerClip", Kind::kClip, {0.16f, 0.16f}, FlowerClip},
        {"Daisy", Kind::kClip, {0.16f, 0.16f}, Daisy},
        {"Sunflower", Kind::kClip, {0.18f, 0.18f}, Sunflower},
        {"ButterflyClip", Kind::kClip, {0.18f, 0.14f}, ButterflyClip},
        {"StarClip", Kind::kClip, {0.15f, 0.15f}, StarClip},
        {"HeartClip", Kind::kClip, {0.15f, 0.14f}, HeartClip},
        {"RainbowClip", Kind::kClip, {0.2f, 0.12f}, RainbowClip},
        {"Strawberry", Kind::kClip, {0.13f, 0.15f}, Strawberry},
        {"Duckie", Kind::kClip, {0.2f, 0.14f}, Duckie},
        {"BowTie", Kind::kClip, {0.22f, 0.12f}, [] { return Bow(Rgb(255, 160, 40), 0.22f, true); }},
        {"RedTie", Kind::kClip, {0.12f, 0.3f}, RedTie, 0.32f},
        {"PearlNecklace", Kind::kClip, {0.36f, 0.2f}, PearlNecklace, 0.4f},
    };
    return items;
}

// The scale at which an item has half its worn size. A `worn` of its own goes by the longest side:
// the moustache gets 0.5 * 0.3 / 0.28, about 0.54.
float SmallestScale(const Item& item) {
    if (item.worn > 0.0f) return 0.5f * item.worn / std::max(item.size.x, item.size.y);
    // Hats and glasses go by width even when they are taller than wide, so that they fit the head:
    // the party hat gets 0.28 / 0.38, about 0.74. Clips leave the switch and go by their longest
    // side.
    switch (item.kind) {
        case Kind::kHat:
            return 0.5f * kHatWidth / item.size.x;
        case Kind::kGlasses:
            return 0.5f * kGlassesWidth / item.size.x;
        case Kind::kClip:
            break;
    }
    return 0.5f * kClipSide / std::max(item.size.x, item.size.y);
}

// Independent of the worn size: the top hat, 0.44 wide, gets 0.3 / 0.44, about 0.68.
float OnTableScale(const Item& item) {
    return kOnTableSide / std::max(item.size.x, item.size.y);
}

// Matches the exact spelling and gives null for an unknown name, which the callers turn into a
// default.
const Item* Find(const std::string& name) {
    for (const Item& item : Items())
        if (name == item.name) return &item;
    return nullptr;
}

}  // namespace

// Each inner list is one slot. These 27 names and the three of TableAccessories together are the
// thirty rows of Items(), none of them twice. A new row joins neither list by itself.
const std::vector<std::vector<std::string>>& AccessoryBoxSlots() {
    static const std::vector<std::vector<std::string>> slots = {
        {"PartyHat", "Crown", "TopHat", "CowboyHat", "WizardHat", "ChefHat"},
        {"StarGlasses", "HeartGlasses", "Sunglasses", "RoundGlasses", "Mustache", "ClownNose"},
        {"PinkBow", "BlueBow", "BowTie", "RedTie", "PearlNecklace", "Tiara"},
        {"FlowerClip", "ButterflyClip", "StarClip", "HeartClip", "RainbowClip"},
        {"Daisy", "Sunflower", "Strawberry", "Duckie"},
    };
    return slots;
}

const std::vector<std::string>& TableAccessories() {
    static const std::vector<std::string> items = {"FlowerCrown", "BunnyEars", "Beanie"};
    return items;
}

// Zero for an unknown name.
glm::vec2 AccessorySize(const std::string& name) {
    const Item* item = Find(name);
    return item ? item->size : glm::vec2(0.0f);
}

// An unknown name gets 1, which leaves the size as it is.
float AccessoryOnTableScale(const std::string& name) {
    const Item* item = Find(name);
    return item ? OnTableScale(*item) : 1.0f;
}

void WriteAccessoryItems(AssetWriter& out) {
    for (const Item& item : Items()) {
        SceneNode node(item.name);
        node.tag = "Accessory";
        node.layer = kAccessoryLayer;
        // The drawing is made and written here, and the node takes what WriteMeshAsset returns for
        // it.
        node.Mesh(WriteMeshAsset(out, std::string("Accessories/Meshes/") + item.name, item.build()),
                  kOpaqueMaterial);
        // The drawings are nearly flat, so the collider gets a fixed depth of 0.05.
        node.Box(glm::vec3(0.0f), {item.size.x, item.size.y, 0.05f});
        // The shadow is the item's width on the table, widened: 0.44 * 0.68 * 1.2 = 0.36 for the
        // top hat, whose scales run from about 0.64 to 2.55. Rounded takes a number here, not an
        // outline as in CowboyHat.
        node.Component(
            "AccessoryHolder",
            {{"accessoryName", item.name},
             {"isHat", item.kind == Kind::kHat},
             {"isGlasses", item.kind == Kind::kGlasses},
             {"shadowScale", Rounded(item.size.x * OnTableScale(item) * kShadowWidening)},
             {"maxAccessoryScale", Rounded(kLargestPinch * SmallestScale(item))},
             {"minAccessoryScale", Rounded(SmallestScale(item))}});
        out.Json(std::string("Accessories/") + item.name + ".json", {{"root", node.ToJson()}}, 1);
    }
}

}  // namespace assetgen
