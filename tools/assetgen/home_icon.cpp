/*
 * Draws the home button from signed distance shapes and writes it at 256 and 128 pixels. HomeTexel
 * works in coordinates from 0 to 1 with y upwards, so both sizes share one set of shapes.
 */
#include "home_icon.h"

#include <algorithm>
#include <cmath>

#include "sdf_picture.h"
#include "shading.h"

namespace assetgen {
namespace {

// A roof: the triangle under two slopes from the apex, its corners rounded by `round`.
float Roof(glm::vec2 p, glm::vec2 apex, float halfWidth, float height, float round) {
    const glm::vec2 d = p - apex;
    // The normal of the right slope; taking |d.x| below mirrors it to the left. At the eave, d =
    // (halfWidth, -height), the slope term is zero, so slope and base meet there.
    const glm::vec2 slope = glm::normalize(glm::vec2(height, halfWidth));
    return std::max(std::abs(d.x) * slope.x + d.y * slope.y, -d.y - height) - round;
}

engine::Color32 HomeTexel(glm::vec2 p, float pixel) {
    const glm::vec2 centre(0.5f, 0.52f);
    // The smaller distance joins the two shapes. The circle's radius is half the door's width and
    // its centre lies on the box's top edge, so the arch continues the sides.
    const float door =
        std::min(SdfBox(p, {0.455f, 0.30f}, {0.545f, 0.42f}), SdfCircle(p, {0.5f, 0.42f}, 0.045f));
    // Painted from back to front, so order matters. The roof's base lies at 0.77 - 0.2 - 0.03 =
    // 0.54, just under the wall top at 0.55, which hides the seam.
    const SdfLayer layers[] = {
        {SdfCircle(p, centre - glm::vec2(0.0f, 0.025f), 0.44f), Rgb(30, 60, 70), 0.28f},  // shadow
        {SdfCircle(p, centre, 0.44f), Rgb(255, 255, 255)},                                // rim
        {SdfCircle(p, centre, 0.395f), glm::mix(Rgb(64, 196, 178), Rgb(120, 226, 204), p.y)},
        {SdfCircle(p, centre + glm::vec2(-0.06f, 0.1f), 0.27f), Rgb(255, 255, 255), 0.12f},
        {SdfBox(p, {0.58f, 0.55f}, {0.645f, 0.765f}, 0.012f), Rgb(214, 66, 84)},  // chimney
        {SdfBox(p, {0.33f, 0.30f}, {0.67f, 0.55f}, 0.025f), Rgb(255, 255, 255)},  // walls
        {Roof(p, {0.5f, 0.77f}, 0.25f, 0.2f, 0.03f),
         glm::mix(Rgb(236, 84, 96), Rgb(255, 128, 128), p.y)},
        {door, Rgb(255, 178, 92)},
        {SdfCircle(p, {0.525f, 0.36f}, 0.009f), Rgb(150, 90, 40)},  // door knob
    };
    return CompositeLayers(layers, pixel);
}

}  // namespace

void WriteHomeIcons(AssetWriter& out) {
    WriteSdfPicture(out, std::string(kHomeIconHigh) + ".png", 256, HomeTexel);
    WriteSdfPicture(out, std::string(kHomeIconLow) + ".png", 128, HomeTexel);
}

}  // namespace assetgen
