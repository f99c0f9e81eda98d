// The people of the street: a girl with a ponytail, a man in a hat, a boy with a balloon and a
// dog out on its own. Each faces -x; legs and arms swing from hips and shoulders as they walk.
#include "mesh_shapes.h"
#include "street_figures.h"

namespace assetgen {
namespace {

using street::Bar;

const glm::vec3 kEye = Rgb(40, 30, 40), kCheek = Rgb(255, 150, 150);

// A leg hanging from its hip at the origin, foot forward (-x).
MeshData Leg(float length, const glm::vec3& trousers, const glm::vec3& shoe) {
    MeshData m = RoundedRect({0, -length * 0.5f, 0}, {0.05f, length}, 0.022f, Solid(trousers));
    m.Append(FlatEllipse({-0.018f, -length, 0.002f}, {0.04f, 0.022f}, Solid(shoe)));
    return m;
}

MeshData Arm(float length, const glm::vec3& sleeve, const glm::vec3& skin) {
    MeshData m =
        RoundedRect({0, -length * 0.45f, 0}, {0.045f, length * 0.9f}, 0.022f, Solid(sleeve));
    m.Append(FlatEllipse({0, -length, 0.002f}, {0.026f, 0.026f}, Solid(skin)));
    return m;
}

// A round face looking ahead (-x): an eye, a rosy cheek and a smile.
MeshData Face(const glm::vec2& centre, float radius, const glm::vec3& skin) {
    MeshData m = FlatEllipse({centre, 0.01f}, {radius, radius * 1.05f}, Solid(skin));
    m.Append(FlatEllipse({centre.x - radius * 0.45f, centre.y + radius * 0.12f, 0.012f},
                         {radius * 0.12f, radius * 0.14f}, Unshaded(kEye)));
    m.Append(FlatEllipse({centre.x - radius * 0.2f, centre.y - radius * 0.3f, 0.011f},
                         {radius * 0.18f, radius * 0.12f}, Unshaded(kCheek, 1.0f)));
    m.Append(ArcBand({centre.x - radius * 0.5f, centre.y - radius * 0.2f, 0.012f},
                     {radius * 0.3f, radius * 0.25f}, radius * 0.08f, 200.0f, 290.0f,
                     Unshaded(kEye), true));
    return m;
}

// The legs swing ±25 degrees in turn, the arm against the front leg, the body bobs per step.
void Walk(StreetFigure& f, float stride, float bob) {
    f.idleLength = stride * 0.7f;
    f.idleCurves = {street::Turn("LegFront", {0, 25, 0, -25, 0}, f.idleLength),
                    street::Turn("LegBack", {0, -25, 0, 25, 0}, f.idleLength),
                    street::Bounce(bob, f.idleLength)};
    for (const StreetPart& p : f.parts)
        if (p.name == "Arm")
            f.idleCurves.push_back(street::Turn("Arm", {0, -20, 0, 20, 0}, f.idleLength));
}

struct Look {
    glm::vec3 skin, hair, top, legs, shoes;
};

// Where a person of `height` has the centre of the head, and its radius.
struct Head {
    float y, r;
};
Head HeadOf(float height) {
    return {0.86f * height, 0.11f * height};
}

// Short hair over the top of the head.
void HairCap(MeshData& m, Head head, const glm::vec3& hair) {
    m.Append(FlatEllipse({0.005f, head.y + head.r * 0.25f, 0.013f}, {head.r * 1.05f, head.r * 0.8f},
                         Solid(hair), -10.0f, 190.0f));
}

// A walking person of `height`, covering `stride` per cycle of steps.
StreetFigure Person(const char* name, float speed, float height, float stride, const Look& look) {
    StreetFigure f{name, speed, -4.36f, -4.28f, "", {}, {}};
    const float hip = 0.38f * height, shoulder = 0.72f * height;
    f.body = RoundedRect({0, (hip + shoulder) * 0.5f, 0}, {0.2f * height, shoulder - hip + 0.06f},
                         0.07f * height, Solid(look.top));
    f.body.Append(Face({0, HeadOf(height).y}, HeadOf(height).r, look.skin));
    f.parts = {
        {"LegBack", {0.015f, hip, -0.01f}, Leg(hip, look.legs * 0.85f, look.shoes)},
        {"LegFront", {-0.015f, hip, 0.004f}, Leg(hip, look.legs, look.shoes)},
        {"Arm", {0.0f, shoulder - 0.02f, 0.02f}, Arm(0.3f * height, look.top * 0.9f, look.skin)}};
    Walk(f, stride, 0.012f);
    return f;
}

StreetFigure Girl() {
    const Look look{Rgb(250, 210, 175), Rgb(150, 80, 40), Rgb(255, 130, 185), Rgb(250, 205, 175),
                    Rgb(220, 60, 90)};
    StreetFigure f = Person("WalkerGirl", 0.45f, 0.7f, 0.36f, look);
    const float head = HeadOf(0.7f).y;
    f.body.Append(Polygon({0, 0.3f, 0.006f},
                          {{-0.13f, -0.06f}, {0.13f, -0.06f}, {0.07f, 0.12f}, {-0.07f, 0.12f}},
                          Solid(look.top)));  // the skirt of her dress
    HairCap(f.body, HeadOf(0.7f), look.hair);
    f.body.Append(FlatEllipse({0.1f, head - 0.02f, 0.008f}, {0.04f, 0.07f}, Solid(look.hair)));
    f.body.Append(FlatEllipse({0.07f, head + 0.03f, 0.014f}, {0.025f, 0.025f},
                              Solid(Rgb(255, 220, 80))));  // a hair tie
    return f;
}

StreetFigure Man() {
    const Look look{Rgb(200, 150, 110), Rgb(40, 30, 30), Rgb(100, 185, 140), Rgb(70, 80, 130),
                    Rgb(90, 60, 50)};
    StreetFigure f = Person("WalkerMan", 0.4f, 0.8f, 0.42f, look);
    const float head = HeadOf(0.8f).y, r = HeadOf(0.8f).r;
    f.body.Append(RoundedRect({0.005f, head + r * 0.75f, 0.014f}, {0.26f, 0.03f}, 0.014f,
                              Solid(Rgb(230, 180, 70))));  // hat brim
    f.body.Append(RoundedRect({0.005f, head + r * 1.15f, 0.013f}, {0.15f, 0.09f}, 0.03f,
                              Solid(Rgb(230, 180, 70))));
    f.body.Append(RoundedRect({0.005f, head + r * 0.92f, 0.015f}, {0.15f, 0.025f}, 0.01f,
                              Solid(Rgb(200, 70, 70))));  // hat band
    f.body.Append(ArcBand({-0.045f, head - r * 0.35f, 0.013f}, {0.035f, 0.02f}, 0.014f, 180.0f,
                          360.0f, Solid(look.hair)));  // moustache
    return f;
}

StreetFigure BalloonBoy() {
    const Look look{Rgb(240, 195, 160), Rgb(240, 190, 70), Rgb(255, 200, 60), Rgb(80, 130, 220),
                    Rgb(240, 240, 250)};
    StreetFigure f = Person("WalkerBoy", 0.5f, 0.52f, 0.3f, look);
    HairCap(f.body, HeadOf(0.52f), look.hair);
    // The balloon floats up behind him on its string and sways as he walks.
    MeshData balloon = Bar({0, 0}, {0.02f, 0.38f}, 0.006f, 0, Rgb(120, 120, 130));
    balloon.Append(FlatEllipse({0.02f, 0.46f, 0.002f}, {0.075f, 0.09f}, Solid(Rgb(255, 80, 90))));
    balloon.Append(
        FlatEllipse({0.0f, 0.49f, 0.004f}, {0.018f, 0.026f}, Unshaded(Rgb(255, 190, 190))));
    f.parts.push_back({"Balloon", {0.06f, 0.3f, -0.02f}, std::move(balloon)});
    f.idleCurves.push_back(street::Turn("Balloon", {-4, 6, -4}, f.idleLength));
    return f;
}

StreetFigure Dog() {
    const glm::vec3 fur = Rgb(215, 160, 105), ear = Rgb(150, 100, 60);
    StreetFigure f{"WalkerDog", 0.6f, -4.33f, -4.3f, "", {}, {}};
    MeshData& m = f.body;
    m = RoundedRect({0, 0.15f, 0}, {0.3f, 0.12f}, 0.055f, Solid(fur));
    m.Append(FlatEllipse({-0.17f, 0.23f, 0.004f}, {0.075f, 0.068f}, Solid(fur)));
    m.Append(FlatEllipse({-0.235f, 0.215f, 0.006f}, {0.022f, 0.018f}, Unshaded(Rgb(50, 35, 35))));
    m.Append(FlatEllipse({-0.19f, 0.245f, 0.006f}, {0.011f, 0.013f}, Unshaded(kEye)));
    m.Append(FlatEllipse({-0.13f, 0.25f, 0.007f}, {0.028f, 0.05f}, Solid(ear)));
    m.Append(RoundedRect({-0.1f, 0.17f, 0.006f}, {0.025f, 0.1f}, 0.01f,
                         Solid(Rgb(230, 60, 60))));  // collar
    auto legs = [&](float x) {
        MeshData l = RoundedRect({-0.02f, -0.05f, 0}, {0.04f, 0.11f}, 0.016f, Solid(fur * 0.9f));
        l.Append(RoundedRect({0.025f, -0.05f, -0.004f}, {0.04f, 0.11f}, 0.016f, Solid(fur * 0.8f)));
        return StreetPart{x < 0 ? "LegFront" : "LegBack", {x, 0.1f, 0.002f}, std::move(l)};
    };
    MeshData tail = Bar({0, 0}, {0.07f, 0.08f}, 0.03f, 0, fur);
    f.parts = {legs(-0.09f), legs(0.09f), {"Tail", {0.14f, 0.18f, -0.003f}, std::move(tail)}};
    f.idleLength = 0.22f * 0.7f;
    f.idleCurves = {street::Turn("LegFront", {0, 20, 0, -20, 0}, f.idleLength),
                    street::Turn("LegBack", {0, -20, 0, 20, 0}, f.idleLength),
                    street::Turn("Tail", {-15, 20, -15}, f.idleLength),
                    street::Bounce(0.008f, f.idleLength)};
    return f;
}

}  // namespace

std::vector<StreetFigure> StreetPeople() {
    return {Girl(), Man(), BalloonBoy(), Dog()};
}

}  // namespace assetgen
