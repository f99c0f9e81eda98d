/*
 * Supplies outlines, lathe walls and colours for tool models and bends flat decorations onto
 * curved bodies. A caller makes an outline into a slab and moves it into place; LaidOn then pushes
 * its points forward by the depth a FrontDepth returns for their x and y. The depth functions hold
 * copies of their dimensions, so they may outlive the call that made them.
 */
#include "tool_details.h"

#include <algorithm>
#include <cmath>

#include "shading.h"

namespace assetgen {
namespace {

constexpr float kPi = 3.14159265f;
constexpr float kCutGap = 0.0006f;

}  // namespace

FrontDepth CylinderFront(float radius) {
    return [radius](float x, float) { return std::sqrt(std::max(0.0f, radius * radius - x * x)); };
}

FrontDepth BallFront(const glm::vec3& centre, const glm::vec3& radii) {
    return [centre, radii](float x, float y) {
        const float dx = (x - centre.x) / radii.x, dy = (y - centre.y) / radii.y;
        return centre.z + radii.z * std::sqrt(std::max(0.0f, 1.0f - dx * dx - dy * dy));
    };
}

Surface& LaidOn(Surface& decoration, const FrontDepth& front, float lift) {
    float back = 0.0f;
    // Found before the warp, so that the rearmost point ends up exactly `lift` in front of the
    // surface: with back = -0.003, a point at z = 0.003 lands at front + lift + 0.006.
    for (const glm::vec3& p : decoration.positions) back = std::min(back, p.z);
    // Fine enough that the flat faces follow the curve.
    decoration.Subdivide(0.02f);
    return decoration.Warp([front, lift, back](const glm::vec3& p) {
        return glm::vec3(p.x, p.y, front(p.x, p.y) + lift + p.z - back);
    });
}

std::vector<glm::vec2> DropOutline(float size) {
    // A circle with its top drawn out to a point the sides run into without a kink.
    const float r = size / 3.0f;
    std::vector<glm::vec2> outline;
    for (int i = 0; i <= 24; ++i) {
        // The arc runs from 150 through 270 to 390 degrees, round the bottom. The tip is 2r above
        // the centre, so its tangents touch the circle at 30 and 150 degrees, where the arc ends.
        const float a = (150.0f + 240.0f * static_cast<float>(i) / 24.0f) * kPi / 180.0f;
        outline.push_back(glm::vec2(r * std::cos(a), r + r * std::sin(a)));
    }
    outline.push_back({0.0f, 3.0f * r});
    return outline;
}

std::vector<glm::vec2> CircleOutline(float radius, int steps) {
    std::vector<glm::vec2> outline;
    for (int i = 0; i < steps; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / steps;
        outline.push_back(radius * glm::vec2(std::cos(a), std::sin(a)));
    }
    return outline;
}

std::vector<glm::vec2> RoundedRectOutline(const glm::vec2& size, float radius) {
    const glm::vec2 h = 0.5f * size;
    return Rounded({{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}}, radius, true);
}

MeshData Gleam(const glm::vec3& centre, const glm::vec2& size, float degrees,
               const glm::vec3& base) {
    Surface s = Slab(RoundedRectOutline(size, 0.5f * std::min(size.x, size.y)), 0.002f);
    s.Transform(Placement(centre, {0.0f, 0.0f, degrees}));
    return Painted(s, Unshaded(glm::mix(base, glm::vec3(1.0f), 0.65f)));
}

std::vector<glm::vec2> BandedWall(float radius, float y0, float y1, std::vector<float> cuts) {
    std::sort(cuts.begin(), cuts.end());
    std::vector<glm::vec2> wall = {{radius, y0}};
    // A cut at 0.045 gives points at 0.0444 and 0.0456, which keeps the blend of two colours
    // within 0.0012. Cuts closer together than that would make the wall double back.
    for (float c : cuts)
        if (c > y0 && c < y1)
            wall.insert(wall.end(), {{radius, c - kCutGap}, {radius, c + kCutGap}});
    wall.push_back({radius, y1});
    return wall;
}

MeshData& StoodUp(MeshData& mesh) {
    if (mesh.vertices.empty()) return mesh;
    glm::vec3 low(1e9f), high(-1e9f);
    for (const glm::vec3& v : mesh.vertices) {
        low = glm::min(low, v);
        high = glm::max(high, v);
    }
    mesh.Translate({-0.5f * (low.x + high.x), -low.y, 0.0f});
    return mesh;
}

glm::vec3 Rainbow(float t) {
    static const glm::vec3 colours[] = {Rgb(255, 80, 90),  Rgb(255, 160, 60), Rgb(255, 225, 70),
                                        Rgb(90, 215, 110), Rgb(80, 160, 255), Rgb(170, 110, 240)};
    constexpr int n = 6;
    const float f = (t - std::floor(t)) * n;
    // The remainder covers a tiny negative t, whose wrapped value can round up to 1 and make f =
    // 6. For t = 0.7, f = 4.2: a fifth of the way from blue to violet.
    const int i = static_cast<int>(f) % n;
    return glm::mix(colours[i], colours[(i + 1) % n], f - std::floor(f));
}

}  // namespace assetgen
