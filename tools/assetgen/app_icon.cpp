/*
 * Draws one picture from signed distances, negative inside a shape, and writes it once per size in
 * kAppIconSizes. For a sample point, IconTexel lists coloured layers from back to front and
 * CompositeLayers turns them into one colour. AddScissors appends to the same list, so the
 * scissors land on top of the customer. Positions are fractions of the icon with y growing upward,
 * so no shape needs to know the size in pixels.
 */
#include "app_icon.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "sdf_picture.h"
#include "shading.h"

namespace assetgen {
namespace {

const glm::vec3 kInk = Rgb(84, 40, 88);

// The mop: curls round the top of the head and down its sides, each a circle.
float Curls(glm::vec2 p, glm::vec2 head) {
    // Starts far outside any shape, so the first circle's distance wins the min; the min of
    // several distances is the union of their shapes.
    float d = 1e9f;
    for (int i = 0; i <= 8; ++i) {
        // Nine circles, 27.5 degrees apart: from -20 degrees on the right, over the top (90 at i =
        // 4), to 200 on the left, which leaves the chin free.
        const float angle = glm::radians(-20.0f + 27.5f * static_cast<float>(i));
        const glm::vec2 at = head + 0.25f * glm::vec2(std::cos(angle), std::sin(angle));
        d = std::min(d, SdfCircle(p, at, i % 2 ? 0.105f : 0.12f));
    }
    return d;
}

// The fringe: a row of round curls over the forehead.
float Fringe(glm::vec2 p, glm::vec2 head) {
    float d = 1e9f;
    for (int i = 0; i < 4; ++i)
        d = std::min(
            d, SdfCircle(p, head + glm::vec2(-0.15f + 0.1f * i, 0.17f - 0.012f * (i % 2)), 0.075f));
    return d;
}

glm::vec3 Backdrop(glm::vec2 p) {
    return glm::mix(Rgb(70, 170, 240), Rgb(150, 220, 255), p.y);
}

// The scissors, open, pivot at `pivot`, blades pointing along `angle` (degrees). The finger
// holes show the backdrop through them.
void AddScissors(std::vector<SdfLayer>& layers, glm::vec2 p, glm::vec2 pivot, float angle) {
    auto along = [&](float degrees, float length) {
        const float a = glm::radians(angle + degrees);
        return pivot + length * glm::vec2(std::cos(a), std::sin(a));
    };
    constexpr float kRing = 0.058f, kRim = 0.02f, kInkWidth = 0.014f, kWhiteWidth = 0.03f;
    const glm::vec2 tips[] = {along(14.0f, 0.25f), along(-14.0f, 0.25f)};
    const glm::vec2 rings[] = {along(180.0f - 32.0f, 0.14f), along(180.0f + 32.0f, 0.14f)};
    float blades = 1e9f, handles = 1e9f, holes = 1e9f;
    for (int side = 0; side < 2; ++side) {
        blades = std::min(blades, SdfSegment(p, pivot, tips[side], 0.022f));
        handles = std::min(handles, std::min(SdfCircle(p, rings[side], kRing),
                                             SdfSegment(p, pivot, rings[side], 0.02f)));
        holes = std::min(holes, SdfCircle(p, rings[side], kRing - kRim));
    }
    const float both = std::min(blades, handles);
    // Subtracting from a distance grows the shape. White goes out by 0.03 and the ink over it by
    // 0.014, so a white band 0.016 wide stays visible and parts the scissors from the hair.
    layers.push_back({both - kWhiteWidth, Rgb(255, 255, 255)});
    layers.push_back({both - kInkWidth, kInk});
    layers.push_back({blades, glm::mix(Rgb(170, 184, 204), Rgb(236, 242, 250), p.y)});
    layers.push_back({handles, Rgb(236, 64, 88)});
    // The holes are painted, not cut: an ink disc of radius 0.038, then one 0.014 smaller in the
    // backdrop's colour at this point. They match the sky because both call Backdrop.
    layers.push_back({holes, kInk});
    layers.push_back({holes + kInkWidth, Backdrop(p)});
    layers.push_back({SdfCircle(p, pivot, 0.02f), kInk});
}

engine::Color32 IconTexel(glm::vec2 p, float pixel) {
    const glm::vec2 head(0.44f, 0.46f);
    const float curls = Curls(p, head), fringe = Fringe(p, head);
    const float face = SdfCircle(p, head, 0.22f);
    const float hairAndFace = std::min(std::min(curls, fringe), face);
    const glm::vec3 hair = glm::mix(Rgb(236, 72, 150), Rgb(255, 130, 196), p.y);
    const glm::vec3 skin = Rgb(255, 216, 184);
    const float eyeY = head.y + 0.01f;
    // The order matters: the ink lies under hair and face and shows where it sticks out 0.02 past
    // them, and the face covers the inner curls before the fringe falls over it.
    std::vector<SdfLayer> layers = {
        {SdfBox(p, {0.04f, 0.02f}, {0.96f, 0.94f}, 0.2f), Rgb(20, 60, 110), 0.3f},  // shadow
        {SdfBox(p, {0.04f, 0.05f}, {0.96f, 0.96f}, 0.2f), Backdrop(p)},
        {SdfCircle(p, {0.2f, 0.8f}, 0.16f), Rgb(255, 255, 255), 0.18f},
        {hairAndFace - 0.02f, kInk},
        {curls, hair},
        {curls + 0.03f, Rgb(255, 190, 225), 0.35f},  // the curls' soft highlight
        {face, skin},
        {fringe, hair},
        {SdfCircle(p, head + glm::vec2(-0.12f, 0.2f), 0.03f), Rgb(255, 220, 240), 0.8f},
    };
    for (float side : {-1.0f, 1.0f}) {
        const glm::vec2 eye(head.x + side * 0.085f, eyeY);
        layers.push_back({SdfCircle(p, eye, 0.038f), kInk});
        layers.push_back(
            {SdfCircle(p, eye + glm::vec2(-0.012f, 0.014f), 0.013f), Rgb(255, 255, 255)});
        layers.push_back({SdfCircle(p, {head.x + side * 0.14f, head.y - 0.07f}, 0.042f),
                          Rgb(255, 120, 140), 0.45f});
    }
    // An open, laughing mouth: the lower half of a disc, with a tongue.
    const glm::vec2 mouth(head.x, head.y - 0.06f);
    // The max of two distances is the overlap of their shapes; p.y - mouth.y is negative below the
    // mouth's centre, which keeps the lower half.
    const float mouthShape = std::max(SdfCircle(p, mouth, 0.085f), p.y - mouth.y);
    layers.push_back({mouthShape, Rgb(150, 36, 66)});
    layers.push_back({std::max(mouthShape, SdfCircle(p, mouth - glm::vec2(0.0f, 0.085f), 0.05f)),
                      Rgb(255, 120, 130)});
    AddScissors(layers, p, {0.74f, 0.3f}, 62.0f);
    return CompositeLayers(layers, pixel);
}

}  // namespace

void WriteAppIcons(AssetWriter& out) {
    for (int size : kAppIconSizes)
        WriteSdfPicture(out, "Icons/AppIcon" + std::to_string(size) + ".png", size, IconTexel);
}

}  // namespace assetgen
