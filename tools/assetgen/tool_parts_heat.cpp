// The blow-dryer, the curling iron, the straightener and the frizzer (a crimper).
#include <cmath>

#include "tool_details.h"
#include "tool_finishes.h"
#include "tool_parts.h"

namespace assetgen {
namespace {

const glm::vec3 kCord = Rgb(150, 150, 170);

// Two arms on a hinge at the bottom, a little open, with heating plates on their upper half.
struct TongStyle {
    glm::vec3 colour;
    glm::vec3 plate;
    float armWidth;
    float armLength;
    float openDegrees;
    bool zigzag;  // crimping plates, their teeth showing between the arms
};

// The outline of the right arm's plate in the arm's own space (the arm upright from its hinge
// end at the origin); its inner edge, on -x, reaches out past the arm by `reach`.
std::vector<glm::vec2> PlateOutline(const TongStyle& style, float reach) {
    const float w = 0.5f * style.armWidth, y0 = 0.42f * style.armLength,
                y1 = 0.95f * style.armLength;
    std::vector<glm::vec2> outline = {
        {-w - reach, y0}, {w - 0.01f, y0}, {w - 0.01f, y1}, {-w - reach, y1}};
    if (!style.zigzag) return Rounded(outline, 0.008f, true);
    // Down the inner edge in teeth.
    outline.pop_back();
    const int teeth = 7;
    const float pitch = (y1 - y0) / teeth;
    for (int i = 0; i < teeth; ++i) {
        const float y = y1 - pitch * i;
        outline.insert(outline.end(), {{-w - reach, y - 0.001f}, {-w + 0.002f, y - 0.5f * pitch}});
    }
    outline.push_back({-w - reach, y0 + 0.001f});
    return outline;
}

MeshData Tongs(const TongStyle& style) {
    const glm::vec3 hinge(0.0f, 0.06f, 0.0f);
    constexpr float kGap = 0.004f, kDepth = 0.04f;
    MeshData m;
    for (float side : {1.0f, -1.0f}) {
        // The right arm leans right; the left one is its mirror image.
        const glm::mat4 place =
            Placement(hinge, {0.0f, 0.0f, -side * style.openDegrees}) *
            Placement({side * (0.5f * style.armWidth + 0.5f * kGap), 0.0f, 0.0f}, glm::vec3(0.0f),
                      {side, 1.0f, 1.0f});
        Surface arm = RoundedBox({style.armWidth, style.armLength, kDepth},
                                 0.45f * std::min(style.armWidth, kDepth));
        arm.Transform(Placement({0.0f, 0.5f * style.armLength, 0.0f}));
        m.Append(PlasticPart(arm.Transform(place), style.colour));
        const float reach = style.zigzag ? 0.012f : 0.004f;
        Surface plate = Slab(PlateOutline(style, reach), 0.008f, 0.003f);
        plate.Transform(Placement({0.0f, 0.0f, 0.5f * kDepth + kDecalLift + 0.004f}));
        const glm::vec3 rim = style.zigzag ? kChromeRim : RimOf(style.plate);
        m.Append(Finished(plate.Transform(place),
                          style.zigzag ? Chrome(style.plate) : Plastic(style.plate), rim,
                          kDecalRim));
    }
    // The hinge, a light to say it is hot, and the cord.
    m.Append(PlasticPart(Ball(hinge + glm::vec3(0.0f, 0.01f, 0.0f),
                              {style.armWidth + 0.01f, 0.045f, 0.5f * kDepth + 0.006f}, 24),
                         style.colour * 0.8f));
    m.Append(PlasticPart(
        Ball(hinge + glm::vec3(0.0f, 0.02f, 0.5f * kDepth + 0.004f), {0.01f, 0.01f, 0.005f}, 12),
        Rgb(255, 90, 70)));
    m.Append(PlasticPart(Tube({hinge + glm::vec3(0.0f, -0.03f, 0.0f),
                               {0.01f, 0.012f, 0.0f},
                               {0.05f, 0.008f, 0.0f},
                               {0.09f, 0.014f, 0.0f}},
                              {0.01f, 0.01f, 0.01f, 0.01f}, 10),
                         kCord));
    return m;
}

}  // namespace

std::vector<SceneNode> BlowDryerParts(ToolModel& model) {
    const glm::vec3 pink = Rgb(255, 110, 175);
    const glm::vec3 nozzle = Rgb(125, 95, 160);
    const glm::vec3 vent = Rgb(240, 240, 250);
    // Made side on (the barrel along x, the nozzle to -x, the handle down), then turned so the
    // round back with its vent shows a little.
    const glm::mat4 place = Placement({0.02f, 0.0f, 0.0f}, {0.0f, -25.0f, 0.0f});
    const glm::mat4 barrel = place * Placement({0.15f, 0.37f, 0.0f}, {0.0f, 0.0f, 90.0f});
    MeshData m = PlasticPart(
        Lathe(Rounded(
                  {{0.0f, 0.0f}, {0.095f, 0.0f}, {0.098f, 0.17f}, {0.066f, 0.225f}, {0.0f, 0.225f}},
                  0.03f, false),
              36)
            .Transform(barrel),
        pink);
    m.Append(PlasticPart(
        Lathe(Rounded({{0.0f, 0.2f}, {0.066f, 0.2f}, {0.058f, 0.3f}, {0.0f, 0.3f}}, 0.01f, false),
              28)
            .Transform(barrel),
        nozzle));
    // The vent: a white disc on the back with dark rings.
    std::vector<glm::vec2> disc = {{0.0f, -0.012f}};
    for (int i = 1; i <= 8; ++i) disc.push_back({0.0085f * i, -0.012f});
    disc.insert(disc.end(), {{0.078f, -0.006f}, {0.078f, 0.005f}, {0.0f, 0.005f}});
    const Paint grille = [vent](const glm::vec3& p, const glm::vec3& n) {
        const float r = std::sqrt(p.x * p.x + p.z * p.z);
        const bool slot =
            p.y < -0.01f && r > 0.012f && r < 0.066f && static_cast<int>(r / 0.0085f) % 2 == 1;
        return Plastic(slot ? Rgb(120, 105, 140) : vent)(p, n);
    };
    m.Append(Finished(Lathe(disc, 36).Transform(barrel), grille, RimOf(vent)));
    // The handle with its switch, and a short cord.
    const std::vector<glm::vec3> grip = {
        {0.04f, 0.34f, 0.0f}, {0.055f, 0.22f, 0.0f}, {0.075f, 0.07f, 0.0f}};
    m.Append(PlasticPart(Tube(grip, {0.04f, 0.037f, 0.034f}, 20).Transform(place), pink));
    m.Append(PlasticPart(RoundedBox({0.026f, 0.05f, 0.02f}, 0.009f)
                             .Transform(place * Placement({0.058f, 0.22f, 0.032f}, {0, 0, 8})),
                         vent));
    m.Append(PlasticPart(Tube({{0.078f, 0.05f, 0.0f},
                               {0.095f, 0.02f, 0.0f},
                               {0.13f, 0.012f, 0.0f},
                               {0.17f, 0.02f, 0.0f}},
                              {0.011f, 0.01f, 0.01f, 0.01f}, 10)
                             .Transform(place),
                         kCord));
    return {model.Part("blowDryer", StoodUp(m))};
}

std::vector<SceneNode> CurlingIronParts(ToolModel& model) {
    const glm::vec3 handle = Rgb(255, 150, 55);
    const glm::vec3 dark = Rgb(95, 85, 110);
    // Made upright from the end of the handle, then leant to the left.
    const glm::mat4 place = Placement({0.12f, 0.075f, 0.0f}, {0.0f, 0.0f, 38.0f});
    auto lathe = [&](std::vector<glm::vec2> profile, float round) {
        return Lathe(Rounded(profile, round, false), 28).Transform(place);
    };
    MeshData m = PlasticPart(lathe({{0.0f, 0.0f},
                                    {0.03f, 0.0f},
                                    {0.034f, 0.09f},
                                    {0.03f, 0.15f},
                                    {0.034f, 0.19f},
                                    {0.0f, 0.19f}},
                                   0.014f),
                             handle);
    m.Append(PlasticPart(
        lathe({{0.0f, -0.03f}, {0.02f, -0.03f}, {0.024f, 0.005f}, {0.0f, 0.005f}}, 0.006f), dark));
    m.Append(PlasticPart(
        lathe({{0.0f, 0.18f}, {0.038f, 0.18f}, {0.038f, 0.21f}, {0.0f, 0.21f}}, 0.008f), dark));
    m.Append(Finished(lathe({{0.0f, 0.2f}, {0.027f, 0.2f}, {0.027f, 0.5f}, {0.0f, 0.5f}}, 0.004f),
                      Chrome(Rgb(255, 196, 170)), Rgb(130, 75, 70)));
    m.Append(PlasticPart(
        lathe({{0.0f, 0.49f}, {0.025f, 0.49f}, {0.023f, 0.52f}, {0.0f, 0.532f}}, 0.012f), dark));
    // The clamp lies along the barrel on the side the camera sees, its lever over the handle.
    Surface clamp = Slab(RoundedRectOutline({0.026f, 0.25f}, 0.01f), 0.006f, 0.0025f);
    clamp.Transform(Placement({0.0f, 0.355f, 0.0f}));
    clamp.Subdivide(0.02f).Warp([](const glm::vec3& p) {
        const float r = 0.036f + p.z, a = p.x / 0.036f + 1.0f;
        return glm::vec3(r * std::sin(a), p.y, r * std::cos(a));
    });
    m.Append(ChromePart(clamp.Transform(place), kDecalRim));
    m.Append(PlasticPart(RoundedBox({0.02f, 0.075f, 0.022f}, 0.009f)
                             .Transform(place * Placement({0.045f, 0.2f, 0.01f}, {0, 0, -22})),
                         handle));
    m.Append(PlasticPart(Tube({{0.0f, -0.025f, 0.0f},
                               {-0.01f, -0.06f, 0.0f},
                               {-0.05f, -0.08f, 0.0f},
                               {-0.1f, -0.075f, 0.0f}},
                              {0.01f, 0.01f, 0.01f, 0.01f}, 10)
                             .Transform(place),
                         kCord));
    return {model.Part("curlingIron", StoodUp(m))};
}

std::vector<SceneNode> StraightenerParts(ToolModel& model) {
    return {model.Part("straightener",
                       Tongs({Rgb(150, 95, 235), Rgb(255, 225, 235), 0.058f, 0.42f, 6.0f, false}))};
}

std::vector<SceneNode> FrizzerParts(ToolModel& model) {
    return {model.Part("frizzer",
                       Tongs({Rgb(150, 210, 60), Rgb(230, 235, 245), 0.085f, 0.34f, 7.0f, true}))};
}

}  // namespace assetgen
