// The comb, the scissors, the safety razor and the electric clipper.
#include <cmath>

#include "mesh_shapes.h"
#include "solid_shapes.h"
#include "tool_details.h"
#include "tool_finishes.h"
#include "tool_parts.h"

namespace assetgen {
namespace {

constexpr float kPi = 3.14159265f;

// Points round an ellipse, counter-clockwise from +x.
std::vector<glm::vec3> EllipsePath(const glm::vec3& centre, const glm::vec2& radii, int steps) {
    std::vector<glm::vec3> path;
    for (int i = 0; i < steps; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / steps;
        path.push_back(centre + glm::vec3(radii.x * std::cos(a), radii.y * std::sin(a), 0.0f));
    }
    return path;
}

// One half of the scissors, made upright on its pivot at the origin (the blade above with its
// cutting edge on +x, the shank and the finger loop below, the loop off to +x) and then put
// in its place.
MeshData ScissorHalf(const glm::mat4& place, const glm::vec3& handle) {
    const std::vector<glm::vec2> blade = Rounded({{0.018f, -0.04f},
                                                  {0.01f, 0.06f},
                                                  {0.006f, 0.2f},
                                                  {0.0f, 0.275f},
                                                  {-0.013f, 0.25f},
                                                  {-0.027f, 0.15f},
                                                  {-0.031f, 0.05f},
                                                  {-0.026f, -0.02f},
                                                  {-0.01f, -0.045f}},
                                                 0.008f, true);
    MeshData m = ChromePart(Slab(blade, 0.012f, 0.003f).Transform(place));
    const std::vector<glm::vec3> shank = {{-0.004f, -0.03f, 0.0f},
                                          {0.006f, -0.08f, 0.0f},
                                          {0.022f, -0.12f, 0.0f},
                                          {0.034f, -0.147f, 0.0f}};
    m.Append(
        PlasticPart(Tube(shank, {0.017f, 0.016f, 0.015f, 0.015f}, 14).Transform(place), handle));
    const std::vector<glm::vec3> loop = EllipsePath({0.05f, -0.19f, 0.0f}, {0.054f, 0.043f}, 36);
    m.Append(PlasticPart(
        Tube(loop, std::vector<float>(loop.size(), 0.015f), 14, true).Transform(place), handle));
    return m;
}

// Chunky teeth of `count` hanging from y = `top` between x = `from` and `to`.
MeshData Teeth(int count, float from, float to, float top, float length, const glm::vec3& colour) {
    MeshData m;
    const float pitch = (to - from) / static_cast<float>(count - 1);
    for (int i = 0; i < count; ++i) {
        const Surface tooth =
            RoundedBox({0.6f * pitch, length, 0.024f}, 0.29f * pitch, 3)
                .Transform(Placement({from + pitch * i, top - 0.5f * length, 0.0f}));
        m.Append(PlasticPart(tooth, colour, 0.5f * kToolRim));
    }
    return m;
}

}  // namespace

std::vector<SceneNode> CombParts(ToolModel& model) {
    const glm::vec3 colour = Rgb(60, 200, 215);
    // Spine and handle in one piece; the teeth hang from the spine.
    const std::vector<glm::vec2> body = Rounded({{-0.235f, 0.17f},
                                                 {0.05f, 0.17f},
                                                 {0.085f, 0.05f},
                                                 {0.235f, 0.075f},
                                                 {0.235f, 0.245f},
                                                 {-0.235f, 0.245f}},
                                                0.026f, true);
    MeshData m = PlasticPart(Slab(body, 0.038f), colour);
    m.Append(Teeth(10, -0.21f, 0.04f, 0.18f, 0.145f, colour));
    m.Append(PlasticPart(Slab(Rounded(HeartOutline(0.075f, 20), 0.01f, true), 0.01f, 0.0025f)
                             .Transform(Placement({0.168f, 0.155f, 0.019f + kDecalLift + 0.005f})),
                         Rgb(255, 255, 255), kDecalRim));
    m.Append(Gleam({-0.09f, 0.229f, 0.0195f}, {0.2f, 0.011f}, 0.0f, colour));
    return {model.Part("comb", m)};
}

std::vector<SceneNode> ScissorsParts(ToolModel& model) {
    const glm::vec3 handle = Rgb(250, 85, 90);
    constexpr float kOpen = 14.0f;  // degrees each half turns away from upright
    const glm::vec3 pivot(0.0f, 0.26f, 0.0f);
    // The half whose blade leans left has its loop on the right, and lies in front.
    MeshData m = ScissorHalf(Placement(pivot + glm::vec3(0, 0, 0.008f), {0, 0, kOpen}), handle);
    m.Append(ScissorHalf(Placement(pivot - glm::vec3(0, 0, 0.008f), {0, 0, -kOpen}, {-1, 1, 1}),
                         handle));
    m.Append(ChromePart(Ball(pivot + glm::vec3(0, 0, 0.016f), {0.017f, 0.017f, 0.008f}, 16)));
    return {model.Part("scissors", m)};
}

std::vector<SceneNode> RazorParts(ToolModel& model) {
    const glm::vec3 handle = Rgb(80, 205, 165);
    // A knurled handle with a rounded knob, a chrome neck into the head.
    std::vector<glm::vec2> profile = {
        {0.0f, 0.0f}, {0.032f, 0.0f}, {0.039f, 0.014f}, {0.036f, 0.05f}, {0.026f, 0.066f}};
    for (int i = 0; i < 4; ++i) {
        const float y = 0.1f + 0.055f * i;
        profile.insert(profile.end(), {{0.026f, y - 0.016f}, {0.031f, y}, {0.026f, y + 0.016f}});
    }
    profile.insert(profile.end(),
                   {{0.026f, 0.31f}, {0.019f, 0.34f}, {0.019f, 0.39f}, {0.0f, 0.39f}});
    const Surface grip = Lathe(Rounded(profile, 0.008f, false), 28);
    MeshData m = Finished(
        grip, Zoned([](const glm::vec3& p) { return p.y > 0.318f; }, Chrome(), Plastic(handle)),
        RimOf(handle));
    // The head: a chrome plate, the blade showing along both edges, a rounded cap on top.
    m.Append(ChromePart(
        RoundedBox({0.25f, 0.03f, 0.072f}, 0.012f).Transform(Placement({0, 0.392f, 0}))));
    m.Append(
        Finished(RoundedBox({0.275f, 0.008f, 0.078f}, 0.0035f).Transform(Placement({0, 0.409f, 0})),
                 Chrome(Rgb(215, 235, 255)), kChromeRim, 0.5f * kToolRim));
    m.Append(PlasticPart(
        RoundedBox({0.25f, 0.042f, 0.074f}, 0.019f, 4, 0.03f).Transform(Placement({0, 0.433f, 0})),
        handle));
    m.Append(Gleam({-0.05f, 0.444f, 0.0375f}, {0.1f, 0.008f}, 0.0f, handle));
    return {model.Part("razor", m)};
}

std::vector<SceneNode> ShaverParts(ToolModel& model) {
    const glm::vec3 body = Rgb(70, 140, 250);
    const glm::vec3 head = Rgb(236, 240, 248);
    // A chunky body, slimmer towards the bottom, with a darker grip.
    Surface shell = RoundedBox({0.15f, 0.33f, 0.09f}, 0.045f, 4, 0.03f);
    shell.Warp([](const glm::vec3& p) {
        const float slim = 0.84f + 0.16f * (p.y + 0.165f) / 0.33f;
        return glm::vec3(p.x * slim, p.y + 0.185f, p.z * slim);
    });
    MeshData m = Finished(shell,
                          Zoned([](const glm::vec3& p) { return p.y < -0.085f; },
                                Plastic(body * 0.78f), Plastic(body)),
                          RimOf(body));
    // The cutting head with its row of teeth along the top.
    m.Append(PlasticPart(
        RoundedBox({0.168f, 0.05f, 0.085f}, 0.016f).Transform(Placement({0, 0.372f, 0})), head));
    for (int i = 0; i < 11; ++i) {
        const Surface tooth = RoundedBox({0.0085f, 0.034f, 0.014f}, 0.004f, 2)
                                  .Transform(Placement({-0.067f + 0.0134f * i, 0.401f, 0.022f}));
        m.Append(Finished(tooth, Chrome(), kChromeRim, 0.4f * kToolRim));
    }
    // A white switch and a little green light on the front.
    m.Append(PlasticPart(Slab(RoundedRectOutline({0.044f, 0.08f}, 0.02f), 0.01f)
                             .Transform(Placement({0, 0.235f, 0.0425f + kDecalLift + 0.005f})),
                         head, kDecalRim));
    m.Append(
        PlasticPart(Ball({0.0f, 0.31f, 0.044f}, {0.011f, 0.011f, 0.006f}, 12), Rgb(120, 240, 120)));
    // Three ridges across the grip.
    for (int i = 0; i < 3; ++i)
        m.Append(Gleam({0.0f, 0.045f + 0.026f * i, 0.039f}, {0.075f, 0.008f}, 0.0f, body * 0.6f));
    return {model.Part("shaver", m)};
}

}  // namespace assetgen
