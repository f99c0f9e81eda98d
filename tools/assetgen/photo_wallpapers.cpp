/*
 * Computes six square pictures and writes them as numbered PNG files. Each picture is a function
 * from a point of the unit square to a colour. The shape helpers return a distance that is
 * negative inside, Cover turns it into a blend weight, and the pictures mix their layers from back
 * to front, so a later shape hides an earlier one. WritePicture then evaluates one such function
 * once per pixel.
 */
#include "photo_wallpapers.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "noise.h"
#include "shading.h"

namespace assetgen {
namespace {

constexpr float kPi = 3.14159265f;
constexpr float kPixel = 1.0f / kWallpaperSize;

// A picture as a colour at each point of the unit square (origin at the lower left).
using Picture = std::function<glm::vec3(glm::vec2)>;

// Coverage of a shape from its signed distance (negative inside), anti-aliased over a pixel.
float Cover(float distance) {
    // The weight falls from 1 to 0 across one pixel: half a pixel inside gives 1, the outline
    // itself 0.5, half a pixel outside 0.
    return std::clamp(0.5f - distance / kPixel, 0.0f, 1.0f);
}

float Circle(glm::vec2 p, glm::vec2 c, float r) {
    return glm::length(p - c) - r;
}

float Star(glm::vec2 p, glm::vec2 c, float r) {
    const glm::vec2 d = p - c;
    const float a = std::atan2(d.y, d.x) + kPi / 2.0f;
    // The absolute cosine repeats every 72 degrees, giving five points with a radius between 0.55
    // r and r. It also hides the sign flip where atan2 jumps by a full turn.
    const float spikes = 0.55f + 0.45f * std::abs(std::cos(2.5f * a));
    return glm::length(d) - r * spikes;
}

float Heart(glm::vec2 p, glm::vec2 c, float r) {
    glm::vec2 q = (p - c) / r;
    q.y = q.y * 1.2f - std::sqrt(std::abs(q.x)) * 0.55f;
    // The shape is worked out at unit size, so the result is scaled back by r to the picture units
    // Cover expects.
    return (glm::length(q) - 0.8f) * r;
}

glm::vec3 Sunburst(glm::vec2 p) {
    const glm::vec2 d = p - glm::vec2(0.5f, 0.45f);
    const float rays = std::sin(std::atan2(d.y, d.x) * 12.0f);
    // The sine makes twelve light and twelve dark rays. The small factor keeps a narrow blend
    // between them: Cover saturates once the sine passes about 0.24 either way.
    glm::vec3 c = glm::mix(Rgb(255, 200, 80), Rgb(255, 226, 130), Cover(-rays * 0.004f));
    return glm::mix(c, Rgb(255, 246, 200), Cover(Circle(p, {0.5f, 0.45f}, 0.16f)));
}

glm::vec3 PolkaDots(glm::vec2 p) {
    const float spacing = 0.125f;
    glm::vec2 cell = glm::floor(p / spacing);
    glm::vec2 centre = (cell + 0.5f) * spacing;
    if (static_cast<int>(cell.y) % 2) centre.x += spacing * 0.5f;
    // In odd rows the shifted dots sit on the cell borders, so a point may belong to the dot on
    // its left. At x = 0.01 in row 1 the centres are 0.125 and 0, and only the second is near.
    const float d =
        std::min(Circle(p, centre, 0.035f), Circle(p, centre - glm::vec2(spacing, 0.0f), 0.035f));
    return glm::mix(Rgb(255, 182, 206), Rgb(255, 250, 252), Cover(d));
}

glm::vec3 NightStars(glm::vec2 p) {
    glm::vec3 c = glm::mix(Rgb(40, 44, 110), Rgb(90, 70, 160), p.y);
    for (int i = 0; i < 26; ++i) {
        const glm::vec2 at(Hash01(i, 1), Hash01(i, 2));
        const float r = 0.015f + 0.03f * Hash01(i, 3);
        c = glm::mix(c, Rgb(255, 240, 150), Cover(Star(p, at, r)));
    }
    return glm::mix(
        c, Rgb(255, 250, 220),
        Cover(Circle(p, {0.8f, 0.8f}, 0.09f)) * (1.0f - Cover(Circle(p, {0.84f, 0.83f}, 0.08f))));
}

glm::vec3 Rainbow(glm::vec2 p) {
    glm::vec3 c = glm::mix(Rgb(150, 215, 255), Rgb(215, 240, 255), p.y);
    const glm::vec3 bands[] = {Rgb(255, 90, 90),   Rgb(255, 170, 70), Rgb(255, 230, 90),
                               Rgb(120, 210, 110), Rgb(90, 160, 255), Rgb(170, 120, 230)};
    const float r = glm::length(p - glm::vec2(0.5f, 0.05f));
    for (int i = 0; i < 6; ++i) {
        const float inner = 0.62f - 0.055f * i;
        // The larger of the two distances is negative only between both radii, which leaves a ring
        // 0.055 wide. The first covers 0.565 to 0.62 and the last 0.29 to 0.345.
        c = glm::mix(c, bands[i], Cover(std::max(r - inner, inner - 0.055f - r)));
    }
    for (glm::vec2 cloud : {glm::vec2(0.2f, 0.18f), glm::vec2(0.8f, 0.18f)}) {
        float d = 1.0f;
        for (int k = -1; k <= 1; ++k)
            d = std::min(d, Circle(p, cloud + glm::vec2(0.07f * k, 0.02f * (k == 0)), 0.07f));
        c = glm::mix(c, Rgb(255, 255, 255), Cover(d));
    }
    return c;
}

glm::vec3 Hearts(glm::vec2 p) {
    glm::vec3 c = Rgb(214, 190, 255);
    for (int i = 0; i < 20; ++i) {
        const glm::vec2 at(Hash01(i, 11), Hash01(i, 12));
        const float r = 0.04f + 0.05f * Hash01(i, 13);
        c = glm::mix(c, i % 2 ? Rgb(255, 120, 170) : Rgb(255, 250, 255), Cover(Heart(p, at, r)));
    }
    return c;
}

glm::vec3 Beach(glm::vec2 p) {
    glm::vec3 c = glm::mix(Rgb(255, 220, 170), Rgb(130, 205, 255),
                           std::clamp((p.y - 0.45f) * 2.5f, 0.0f, 1.0f));
    const float wave = 0.42f + 0.015f * std::sin(p.x * 30.0f);
    c = glm::mix(c, Rgb(70, 170, 230), Cover(p.y - wave) * Cover(0.3f - p.y));
    c = glm::mix(c, Rgb(255, 255, 255), Cover(std::abs(p.y - wave) - 0.006f));
    c = glm::mix(c, Rgb(250, 222, 160), Cover(p.y - (0.28f + 0.02f * std::sin(p.x * 6.0f))));
    return glm::mix(c, Rgb(255, 235, 120), Cover(Circle(p, {0.78f, 0.82f}, 0.08f)));
}

void WritePicture(AssetWriter& out, int number, const Picture& picture) {
    std::vector<engine::Color32> pixels(kWallpaperSize * kWallpaperSize);
    for (int y = 0; y < kWallpaperSize; ++y)
        for (int x = 0; x < kWallpaperSize; ++x)
            pixels[y * kWallpaperSize + x] = ToColor32(picture((glm::vec2(x, y) + 0.5f) * kPixel));
    out.Png("PhotoBooth/Textures/PhotoBoothBg" + std::to_string(number) + ".png", kWallpaperSize,
            kWallpaperSize, pixels);
}

}  // namespace

void WritePhotoWallpapers(AssetWriter& out) {
    // The order sets the file numbers, starting at 1, and the loop count must match the list.
    const Picture pictures[] = {Sunburst, PolkaDots, NightStars, Rainbow, Hearts, Beach};
    for (int i = 0; i < 6; ++i) WritePicture(out, i + 1, pictures[i]);
}

}  // namespace assetgen
