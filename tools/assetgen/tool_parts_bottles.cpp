// The shampoo bottle, the magic growth tonic and the colour spray can.
#include <cmath>

#include "mesh_shapes.h"
#include "tool_details.h"
#include "tool_finishes.h"
#include "tool_parts.h"

namespace assetgen {
namespace {

constexpr float kPi = 3.14159265f;

// Bubbles of `radius` at the points, soapy white with a blue sheen.
MeshData Bubbles(const std::vector<glm::vec4>& bubbles) {
    const glm::vec3 soap = Rgb(240, 248, 255);
    MeshData m;
    for (const glm::vec4& b : bubbles)
        m.Append(Finished(Ball(glm::vec3(b), glm::vec3(b.w), 16), Plastic(soap, 1.0f),
                          Rgb(120, 160, 215)));
    return m;
}

// A leaf `length` long from the origin along +x.
std::vector<glm::vec2> LeafOutline(float length, float width) {
    std::vector<glm::vec2> outline;
    for (int i = 0; i <= 12; ++i) {
        const float t = static_cast<float>(i) / 12.0f;
        outline.push_back({length * t, -width * std::sin(kPi * t) * (1.0f - 0.3f * t)});
    }
    for (int i = 11; i > 0; --i) {
        const float t = static_cast<float>(i) / 12.0f;
        outline.push_back({length * t, width * std::sin(kPi * t) * (1.0f - 0.3f * t)});
    }
    return outline;
}

// A round-bellied flask: the belly a sphere of `radius` at height `centre`, then the neck.
std::vector<glm::vec2> FlaskProfile(float radius, float centre) {
    std::vector<glm::vec2> profile = {{0.0f, centre - radius * std::sin(70.0f * kPi / 180.0f)}};
    for (int degrees = -70; degrees <= 62; degrees += 4) {
        const float a = static_cast<float>(degrees) * kPi / 180.0f;
        profile.push_back({radius * std::cos(a), centre + radius * std::sin(a)});
    }
    profile.insert(profile.end(), {{0.043f, 0.285f},
                                   {0.043f, 0.33f},
                                   {0.054f, 0.334f},
                                   {0.054f, 0.35f},
                                   {0.04f, 0.352f},
                                   {0.0f, 0.352f}});
    return profile;
}

}  // namespace

std::vector<SceneNode> ShampooParts(ToolModel& model) {
    const glm::vec3 bottle = Rgb(175, 130, 250);
    const glm::vec3 cap = Rgb(255, 125, 180);
    // An oval squeeze bottle with a flip-top cap.
    constexpr float kFlat = 0.62f;  // depth of the oval to its width
    Surface body = Lathe(Rounded({{0.0f, 0.0f},
                                  {0.1f, 0.0f},
                                  {0.1f, 0.23f},
                                  {0.06f, 0.3f},
                                  {0.045f, 0.31f},
                                  {0.045f, 0.325f},
                                  {0.0f, 0.325f}},
                                 0.03f, false),
                         40);
    body.Transform(Placement(glm::vec3(0.0f), glm::vec3(0.0f), {1.0f, 1.0f, kFlat}));
    MeshData m = PlasticPart(body, bottle);
    m.Append(PlasticPart(
        Lathe(
            Rounded({{0.0f, 0.31f}, {0.05f, 0.31f}, {0.05f, 0.37f}, {0.0f, 0.37f}}, 0.016f, false),
            28),
        cap));
    // A white label with a pink drop and two bubbles, curved round the front.
    const FrontDepth front = BallFront(glm::vec3(0.0f), {0.1f, 100.0f, 0.1f * kFlat});
    Surface label = Slab(RoundedRectOutline({0.14f, 0.12f}, 0.025f), 0.006f);
    label.Transform(Placement({0.0f, 0.125f, 0.0f}));
    m.Append(PlasticPart(LaidOn(label, front), Rgb(255, 255, 255), kDecalRim));
    Surface drop = Slab(DropOutline(0.07f), 0.006f, 0.0025f);
    drop.Transform(Placement({-0.012f, 0.09f, 0.0f}));
    // Each a little in front of the label, so their rims do not flicker against it.
    m.Append(PlasticPart(LaidOn(drop, front, 2.0f * kDecalLift + 0.006f), cap, kDecalRim));
    for (const glm::vec3& b :
         {glm::vec3(0.03f, 0.15f, 0.014f), glm::vec3(0.038f, 0.112f, 0.009f)}) {
        Surface bubble = Slab(CircleOutline(b.z), 0.005f, 0.002f);
        bubble.Transform(Placement({b.x, b.y, 0.0f}));
        m.Append(PlasticPart(LaidOn(bubble, front, 2.0f * kDecalLift + 0.006f), Rgb(140, 200, 255),
                             kDecalRim));
    }
    m.Append(Bubbles({{-0.025f, 0.385f, 0.0f, 0.026f},
                      {0.018f, 0.392f, 0.005f, 0.021f},
                      {0.0f, 0.42f, 0.0f, 0.02f},
                      {0.05f, 0.41f, -0.005f, 0.012f},
                      {-0.058f, 0.42f, 0.0f, 0.01f}}));
    return {model.Part("shampoo", m)};
}

std::vector<SceneNode> GrowBottleParts(ToolModel& model) {
    const glm::vec3 potion = Rgb(95, 225, 115);
    const glm::vec3 glass = Rgb(220, 245, 250);
    constexpr float kRadius = 0.135f, kCentre = 0.15f, kFill = 0.2f;
    // Glass above the potion's level, the potion showing through below it.
    const Paint flask = Zoned([](const glm::vec3& p) { return p.y < kFill; }, Plastic(potion, 0.9f),
                              Plastic(glass, 1.0f));
    MeshData m = Finished(Lathe(FlaskProfile(kRadius, kCentre), 40), flask, Rgb(40, 110, 90));
    const glm::vec3 cork = Rgb(200, 140, 85);
    m.Append(
        PlasticPart(Lathe(Rounded({{0.0f, 0.32f}, {0.038f, 0.32f}, {0.047f, 0.405f}, {0.0f, 0.41f}},
                                  0.012f, false),
                          24),
                    cork));
    // A sprout on the cork: the tonic makes things grow.
    const glm::vec3 leaf = Rgb(110, 210, 80);
    m.Append(PlasticPart(Tube({{0.0f, 0.4f, 0.0f}, {0.004f, 0.43f, 0.0f}, {0.0f, 0.46f, 0.0f}},
                              {0.008f, 0.007f, 0.006f}, 10),
                         leaf));
    for (float side : {-1.0f, 1.0f}) {
        Surface l = Slab(LeafOutline(0.075f, 0.028f), 0.01f, 0.004f);
        l.Transform(
            Placement({0.0f, 0.455f, 0.004f}, {0.0f, side < 0 ? 180.0f : 0.0f, side * 30.0f}));
        m.Append(PlasticPart(l, leaf));
    }
    // A golden star on the belly, bubbles in the potion, sparkles round the bottle.
    const FrontDepth belly = BallFront({0.0f, kCentre, 0.0f}, glm::vec3(kRadius));
    const glm::vec3 gold = Rgb(255, 205, 60);
    Surface star = Slab(Rounded(StarOutline(0.05f, 0.024f, 5), 0.006f, true), 0.008f, 0.003f);
    star.Transform(Placement({0.0f, 0.125f, 0.0f}));
    m.Append(PlasticPart(LaidOn(star, belly), gold, kDecalRim));
    for (const glm::vec3& b : {glm::vec3(-0.07f, 0.08f, 0.012f), glm::vec3(0.075f, 0.1f, 0.009f),
                               glm::vec3(0.05f, 0.05f, 0.007f)}) {
        Surface bubble = Ball({b.x, b.y, 0.0f}, glm::vec3(b.z, b.z, 0.4f * b.z), 12);
        m.Append(Painted(LaidOn(bubble, belly, -0.002f), Plastic(Rgb(200, 255, 190), 1.0f)));
    }
    for (const glm::vec4& s :
         {glm::vec4(0.15f, 0.33f, 0.0f, 0.036f), glm::vec4(-0.16f, 0.27f, 0.0f, 0.026f),
          glm::vec4(0.165f, 0.14f, 0.0f, 0.02f)}) {
        Surface sparkle = Slab(StarOutline(s.w, 0.3f * s.w, 4), 0.008f, 0.003f);
        sparkle.Transform(Placement(glm::vec3(s)));
        m.Append(Finished(sparkle, Plastic(Rgb(255, 240, 140), 1.0f), RimOf(gold)));
    }
    return {model.Part("growBottle", m)};
}

std::vector<SceneNode> ColorSprayParts(ToolModel& model) {
    constexpr float kRadius = 0.072f;
    // Six rainbow bands round the middle of a white can, chrome at both ends.
    std::vector<float> cuts;
    for (int i = 0; i <= 6; ++i) cuts.push_back(0.1f + 0.025f * i);
    std::vector<glm::vec2> profile = {{0.0f, 0.0f}, {0.06f, 0.0f}, {kRadius, 0.012f}};
    for (const glm::vec2& p : BandedWall(kRadius, 0.03f, 0.3f, cuts)) profile.push_back(p);
    profile.insert(
        profile.end(),
        {{kRadius, 0.305f}, {0.05f, 0.345f}, {0.028f, 0.355f}, {0.028f, 0.37f}, {0.0f, 0.37f}});
    const Paint can = [](const glm::vec3& p, const glm::vec3& n) {
        if (p.y < 0.022f || p.y > 0.308f) return Chrome()(p, n);
        if (p.y > 0.1f && p.y < 0.25f)
            return Plastic(Rainbow(std::floor((0.25f - p.y) / 0.025f) / 6.0f))(p, n);
        return Plastic(Rgb(250, 250, 255))(p, n);
    };
    MeshData m = Finished(Lathe(profile, 40), can, Rgb(90, 95, 120));
    // The red push button, its nozzle to the left, and a puff of colour coming out.
    const glm::vec3 red = Rgb(250, 80, 90);
    m.Append(PlasticPart(
        RoundedBox({0.06f, 0.045f, 0.052f}, 0.016f).Transform(Placement({0.0f, 0.39f, 0.0f})),
        red));
    m.Append(Finished(Ball({-0.03f, 0.395f, 0.0f}, {0.006f, 0.008f, 0.008f}, 10),
                      Solid(Rgb(70, 30, 40)), Rgb(70, 30, 40)));
    const glm::vec4 puff[] = {{-0.06f, 0.4f, 0.01f, 0.014f},
                              {-0.095f, 0.415f, 0.0f, 0.017f},
                              {-0.085f, 0.38f, 0.0f, 0.011f},
                              {-0.13f, 0.4f, 0.0f, 0.013f}};
    const glm::vec3 puffColours[] = {Rgb(255, 120, 180), Rgb(255, 220, 70), Rgb(100, 190, 255),
                                     Rgb(170, 120, 245)};
    for (int i = 0; i < 4; ++i)
        m.Append(PlasticPart(Ball(glm::vec3(puff[i]), glm::vec3(puff[i].w), 14), puffColours[i]));
    return {model.Part("colorSpray", m)};
}

}  // namespace assetgen
