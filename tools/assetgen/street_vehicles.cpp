// The cars of the street: a round red car, a yellow taxi, a blue bus with its passengers and a
// cyclist who rings her bell. Each faces -x; wheels are parts that roll.
#include <cmath>

#include "mesh_shapes.h"
#include "street_figures.h"

namespace assetgen {
namespace {

using street::Bar;

constexpr float kTwoPi = 6.2831853f;
const glm::vec3 kGlass = Rgb(185, 230, 255), kTyre = Rgb(55, 55, 70), kLamp = Rgb(255, 240, 150);

// A tyre with a star-shaped hub cap, so its turning shows.
MeshData Wheel(float radius, const glm::vec3& cap) {
    // The wheel is centred on its own origin, so the roll curve turns it about the axle. Cap and
    // star lie at slightly higher z than the tyre, which keeps the layers from sharing a plane.
    MeshData m = FlatEllipse({0, 0, 0}, {radius, radius}, Solid(kTyre));
    m.Append(FlatEllipse({0, 0, 0.002f}, {radius * 0.58f, radius * 0.58f}, Solid(cap)));
    m.Append(Polygon({0, 0, 0.004f}, StarOutline(radius * 0.5f, radius * 0.22f, 5),
                     Solid(Rgb(255, 255, 255))));
    return m;
}

// Wheels rolling without sliding: one turn covers 2 pi r, and the clip runs at 0.7 speed.
float RollLength(float radius) {
    // For r = 0.1 this is about 0.44. At speed 1.8 the clip plays 1.26 times as fast, so a cycle
    // takes 0.35 s, in which the car covers 0.63, one circumference.
    return kTwoPi * radius * 0.7f;
}

// Positions along x scale with `length`, while heights and the wheel radius stay fixed, so a
// longer car stretches without growing taller. The body's lower edge lies at axle height, leaving
// the lower half of each wheel showing below it.
StreetFigure Car(const char* name, float speed, const glm::vec3& paint, float length, bool taxi) {
    const float r = 0.1f, axle = r;
    StreetFigure f{name, speed, -3.95f, -3.72f, "car_loop", {}, {}};
    // A reference, so everything appended to m lands in f.body.
    MeshData& m = f.body;
    m = RoundedRect({0, axle + 0.12f, 0}, {length, 0.24f}, 0.11f, Solid(paint));
    m.Append(RoundedRect({0.05f * length, axle + 0.3f, -0.002f}, {length * 0.6f, 0.28f}, 0.12f,
                         Solid(paint * 0.93f)));
    m.Append(RoundedRect({-0.1f * length, axle + 0.31f, 0.002f}, {length * 0.22f, 0.17f}, 0.05f,
                         Solid(kGlass)));
    m.Append(RoundedRect({0.19f * length, axle + 0.31f, 0.002f}, {length * 0.22f, 0.17f}, 0.05f,
                         Solid(kGlass)));
    // The lamp goes at the -x end, which is the front, and the red light at the rear. Both go into
    // f.lights and not into m, because the body mesh is the part that gets tinted.
    f.lights = FlatEllipse({-0.47f * length, axle + 0.15f, 0.004f}, {0.04f, 0.04f}, Solid(kLamp));
    f.lights.Append(RoundedRect({0.48f * length, axle + 0.14f, 0.004f}, {0.025f, 0.06f}, 0.01f,
                                Solid(Rgb(255, 110, 90))));
    m.Append(RoundedRect({0, axle + 0.02f, 0.003f}, {length * 1.02f, 0.05f}, 0.025f,
                         Solid(Rgb(225, 225, 235))));
    m.Append(RoundedRect({0.02f * length, axle + 0.19f, 0.003f}, {0.07f, 0.018f}, 0.009f,
                         Solid(paint * 0.7f)));  // door handle
    if (taxi) {
        // The sign is centred 0.04 above the cabin's top edge and is 0.08 high, so it stands
        // exactly on the roof; changing the cabin's height means moving it too.
        m.Append(RoundedRect({0.05f * length, axle + 0.48f, -0.004f}, {0.2f, 0.08f}, 0.03f,
                             Solid(Rgb(255, 250, 230))));
        // Eight squares from -0.35 to 0.35 of the length, dark for even i and in the car's paint
        // for odd i.
        for (int i = 0; i < 8; ++i)
            m.Append(RoundedRect({-0.35f * length + 0.1f * length * i, axle + 0.08f, 0.004f},
                                 {0.045f, 0.045f}, 0.008f, Solid(i % 2 ? paint : Rgb(60, 60, 70))));
    }
    const float wheelX = 0.3f * length;
    f.parts = {{"WheelFront", {-wheelX, axle, 0.01f}, Wheel(r, Rgb(200, 200, 215))},
               {"WheelBack", {wheelX, axle, 0.01f}, Wheel(r, Rgb(200, 200, 215))}};
    // Must be set before the curves, which are built from it. Sharing one length also gives two
    // small bumps per turn of the wheels.
    f.idleLength = RollLength(r);
    f.idleCurves = {street::Roll("WheelFront", f.idleLength),
                    street::Roll("WheelBack", f.idleLength), street::Bounce(0.006f, f.idleLength)};
    return f;
}

// Unlike Car, the bus has fixed measurements along x, so changing `length` alone moves neither
// windows, wheels nor lamp.
StreetFigure Bus() {
    const float r = 0.11f, length = 1.7f, height = 0.66f;
    const glm::vec3 paint = Rgb(80, 160, 245);
    StreetFigure f{"BlueBus", 1.1f, -3.97f, -3.7f, "bus_loop", {}, {}};
    MeshData& m = f.body;
    m = RoundedRect({0, r + height * 0.5f, 0}, {length, height}, 0.14f, Solid(paint));
    m.Append(
        RoundedRect({0, r + 0.12f, 0.002f}, {length, 0.06f}, 0.02f, Solid(Rgb(255, 255, 255))));
    m.Append(RoundedRect({-0.73f, r + 0.42f, 0.002f}, {0.14f, 0.26f}, 0.05f, Solid(kGlass)));
    const glm::vec3 skins[] = {Rgb(250, 205, 170), Rgb(190, 140, 100), Rgb(240, 190, 150)};
    const glm::vec3 hairs[] = {Rgb(250, 200, 80), Rgb(40, 30, 30), Rgb(200, 90, 50)};
    // Windows at x = -0.45, -0.15, 0.15 and 0.45.
    for (int i = 0; i < 4; ++i) {
        const float x = -0.45f + 0.3f * i;
        m.Append(RoundedRect({x, r + 0.44f, 0.002f}, {0.24f, 0.22f}, 0.05f, Solid(kGlass)));
        // Also keeps i within skins and hairs, which have three entries each; a further passenger
        // needs an entry in both.
        if (i == 3) continue;  // an empty seat
        m.Append(FlatEllipse({x, r + 0.42f, 0.004f}, {0.055f, 0.06f}, Solid(skins[i])));
        // The arc from 0 to 180 degrees draws just the upper half, a little wider than the head
        // and in front of it, so it reads as hair.
        m.Append(
            FlatEllipse({x, r + 0.45f, 0.005f}, {0.058f, 0.04f}, Solid(hairs[i]), 0.0f, 180.0f));
        m.Append(FlatEllipse({x - 0.025f, r + 0.42f, 0.006f}, {0.008f, 0.008f},
                             Unshaded(Rgb(40, 30, 40))));
    }
    m.Append(RoundedRect({-0.62f, r + 0.22f, 0.002f}, {0.1f, 0.3f}, 0.03f, Solid(paint * 0.8f)));
    f.lights = FlatEllipse({-0.83f, r + 0.12f, 0.004f}, {0.035f, 0.035f}, Solid(kLamp));
    m.Append(RoundedRect({0.1f, r + height + 0.02f, -0.003f}, {0.5f, 0.05f}, 0.02f,
                         Solid(paint * 0.85f)));
    f.parts = {{"WheelFront", {-0.52f, r, 0.01f}, Wheel(r, Rgb(255, 210, 80))},
               {"WheelBack", {0.52f, r, 0.01f}, Wheel(r, Rgb(255, 210, 80))}};
    f.idleLength = RollLength(r);
    f.idleCurves = {street::Roll("WheelFront", f.idleLength),
                    street::Roll("WheelBack", f.idleLength), street::Bounce(0.008f, f.idleLength)};
    return f;
}

// A bicycle wheel: a thin tyre with spokes.
MeshData BikeWheel(float radius) {
    MeshData m = FlatEllipse({0, 0, 0}, {radius, radius}, Solid(kTyre));
    m.Append(
        FlatEllipse({0, 0, 0.001f}, {radius * 0.82f, radius * 0.82f}, Solid(Rgb(230, 240, 250))));
    // Each bar runs through the hub from rim to rim, so three of them at 0, 60 and 120 degrees
    // make six spokes. At 0.8 of the radius they end just inside the pale disc, which reaches
    // 0.82.
    for (int i = 0; i < 3; ++i) {
        const float a = kTwoPi * static_cast<float>(i) / 6.0f;
        const glm::vec2 d(std::cos(a) * radius * 0.8f, std::sin(a) * radius * 0.8f);
        m.Append(Bar(-d, d, 0.012f, 0.002f, Rgb(150, 150, 165)));
    }
    m.Append(FlatEllipse({0, 0, 0.003f}, {0.018f, 0.018f}, Solid(Rgb(120, 120, 130))));
    return m;
}

StreetFigure Cyclist() {
    const float r = 0.13f;
    const glm::vec3 frame = Rgb(90, 200, 120), skin = Rgb(245, 200, 165);
    StreetFigure f{"BellBike", 0.9f, -3.9f, -3.78f, "bike_bell", {}, {}};
    MeshData& m = f.body;
    // The joints shared by frame, wheels and rider. Both hubs are at height r, so the tyres touch
    // y = 0.
    const glm::vec2 front(-0.2f, r), back(0.2f, r), seat(0.06f, r + 0.2f), bars(-0.14f, r + 0.24f),
        pedal(0.0f, r);
    m = Bar(back, pedal, 0.025f, 0, frame);
    m.Append(Bar(pedal, seat, 0.025f, 0, frame));
    // Lowering the bars' end by 0.04 brings it to r + 0.2, the height of the seat, so the top tube
    // is level.
    m.Append(Bar(seat, bars - glm::vec2(0, 0.04f), 0.025f, 0, frame));
    m.Append(Bar(pedal, bars - glm::vec2(0, 0.04f), 0.025f, 0, frame));
    m.Append(Bar(front, bars, 0.022f, 0, frame));
    m.Append(Bar(back, seat, 0.02f, 0, frame));
    m.Append(FlatEllipse({bars.x - 0.02f, bars.y + 0.01f, 0.01f}, {0.022f, 0.022f},
                         Solid(Rgb(255, 215, 70))));  // the bell
    m.Append(RoundedRect({seat.x, seat.y + 0.01f, 0.004f}, {0.08f, 0.025f}, 0.012f,
                         Solid(Rgb(70, 60, 70))));
    // The rider, leaning forward to the bars.
    m.Append(
        Bar(seat + glm::vec2(0, 0.02f), {-0.02f, r + 0.44f}, 0.11f, 0.008f, Rgb(255, 150, 60)));
    m.Append(Bar({-0.03f, r + 0.4f}, bars + glm::vec2(0.01f, 0.01f), 0.035f, 0.012f, skin));
    // The leg belongs to the body mesh, so it stays still while the wheels turn.
    m.Append(Bar(seat + glm::vec2(-0.01f, 0.0f), pedal + glm::vec2(-0.02f, 0.03f), 0.045f, 0.012f,
                 Rgb(70, 80, 140)));
    m.Append(FlatEllipse({-0.05f, r + 0.52f, 0.01f}, {0.06f, 0.065f}, Solid(skin)));
    m.Append(FlatEllipse({-0.045f, r + 0.55f, 0.012f}, {0.07f, 0.05f}, Solid(Rgb(240, 80, 110)),
                         0.0f, 180.0f));  // helmet
    m.Append(
        FlatEllipse({-0.085f, r + 0.52f, 0.014f}, {0.009f, 0.009f}, Unshaded(Rgb(40, 30, 40))));
    // Behind the frame at z = -0.01, where the cars have their wheels in front at 0.01; otherwise
    // the discs would cover the frame and the rider's leg.
    f.parts = {{"WheelFront", {front.x, front.y, -0.01f}, BikeWheel(r)},
               {"WheelBack", {back.x, back.y, -0.01f}, BikeWheel(r)}};
    f.idleLength = RollLength(r);
    f.idleCurves = {street::Roll("WheelFront", f.idleLength),
                    street::Roll("WheelBack", f.idleLength)};
    return f;
}

}  // namespace

// The order here becomes the order of StreetObjects::cars.
std::vector<StreetFigure> StreetCars() {
    return {Car("RedCar", 1.8f, Rgb(240, 85, 85), 0.9f, false),
            Car("YellowTaxi", 1.6f, Rgb(255, 205, 60), 1.0f, true), Bus(), Cyclist()};
}

}  // namespace assetgen
