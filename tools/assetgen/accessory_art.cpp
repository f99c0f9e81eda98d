/*
 * Makes small flat drawings in two layers: a shape in its colour and, half a layer behind it, a
 * slightly larger one in unshaded ink. Polygons are grown corner by corner, while whole ellipses
 * and rectangles just get larger radii and sizes. The results are plain meshes that callers append
 * to one another, raising z by kLayer for whatever should lie on top.
 */
#include "accessory_art.h"

#include <algorithm>
#include <cmath>

#include "solid_shapes.h"

namespace assetgen {
namespace {

constexpr float kRim = 0.008f;
constexpr float kTau = 6.2831853f;

// The outline pushed out by `by` along its corners' outward directions (counter-clockwise
// outline: the outside is to the right of each edge).
std::vector<glm::vec2> Grown(const std::vector<glm::vec2>& outline, float by) {
    const std::size_t n = outline.size();
    std::vector<glm::vec2> grown(n);
    // Turns an edge a quarter turn clockwise and gives it unit length; a repeated point has no
    // direction and yields zero.
    auto outward = [](glm::vec2 d) {
        const float len = glm::length(d);
        return len > 0.0f ? glm::vec2(d.y, -d.x) / len : glm::vec2(0.0f);
    };
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 p = outline[i];
        const glm::vec2 a = outward(p - outline[(i + n - 1) % n]);
        const glm::vec2 b = outward(outline[(i + 1) % n] - p);
        const glm::vec2 sum = a + b;
        // Edges that fold straight back sum to zero, which cannot be normalized, so the first
        // edge's direction stands in. Dividing by the dot product moves both edges out by the full
        // `by`: at a square corner it is 0.71, so the corner moves 1.41 times `by`.
        const glm::vec2 dir = glm::length(sum) > 0.0f ? glm::normalize(sum) : a;
        // A sharp tip would shoot far out: keep the mitre short.
        grown[i] = p + dir * (by / std::max(glm::dot(dir, a), 0.5f));
    }
    return grown;
}

// Half a layer only, so that the rim of a detail one layer up still lies in front of its base.
glm::vec3 Behind(const glm::vec3& centre) {
    return centre - glm::vec3(0.0f, 0.0f, 0.5f * kLayer);
}

}  // namespace

MeshData Inked(const glm::vec3& centre, const std::vector<glm::vec2>& outline,
               const glm::vec3& colour) {
    MeshData m = Polygon(Behind(centre), Grown(outline, kRim), Unshaded(kInk));
    m.Append(Polygon(centre, outline, Solid(colour)));
    return m;
}

MeshData InkedEllipse(const glm::vec3& centre, const glm::vec2& radii, const glm::vec3& colour,
                      float fromDegrees, float toDegrees) {
    // Less than a full turn becomes a pie slice: the centre, then 25 points along the arc. The
    // angles must rise to keep the outline counter-clockwise for Grown.
    const bool whole = toDegrees - fromDegrees >= 360.0f;
    if (!whole) {
        std::vector<glm::vec2> slice = {glm::vec2(0.0f)};
        for (int i = 0; i <= 24; ++i) {
            const float a = glm::radians(fromDegrees + (toDegrees - fromDegrees) * i / 24.0f);
            slice.push_back(radii * glm::vec2(std::cos(a), std::sin(a)));
        }
        return Inked(centre, slice, colour);
    }
    MeshData m = FlatEllipse(Behind(centre), radii + glm::vec2(kRim), Unshaded(kInk));
    m.Append(FlatEllipse(centre, radii, Solid(colour)));
    return m;
}

// `size` spans both sides and so grows by two rims, the corner radius by one.
MeshData InkedRect(const glm::vec3& centre, const glm::vec2& size, float radius,
                   const glm::vec3& colour) {
    MeshData m =
        RoundedRect(Behind(centre), size + glm::vec2(2.0f * kRim), radius + kRim, Unshaded(kInk));
    m.Append(RoundedRect(centre, size, radius, Solid(colour)));
    return m;
}

MeshData Shine(const glm::vec3& centre, const glm::vec2& radii) {
    return FlatEllipse(centre, radii, Unshaded(glm::vec3(1.0f), 0.9f));
}

MeshData Flower(const glm::vec3& centre, float radius, const glm::vec3& petal,
                const glm::vec3& middle, int petals) {
    MeshData m;
    // Petal centres sit one petal radius inside `radius`, so the petals end there and only ink
    // goes beyond. Five petals at radius 0.08 are 0.036 in radius, centred 0.044 out.
    const float petalRadius = radius * (petals > 6 ? 0.32f : 0.45f);
    for (int i = 0; i < petals; ++i) {
        const float a = kTau * static_cast<float>(i) / static_cast<float>(petals) + 1.5708f;
        const float out = radius - petalRadius;
        m.Append(InkedEllipse(centre + glm::vec3(out * std::cos(a), out * std::sin(a), 0.0f),
                              glm::vec2(petalRadius), petal));
    }
    m.Append(
        InkedEllipse(centre + glm::vec3(0.0f, 0.0f, kLayer), glm::vec2(radius * 0.38f), middle));
    return m;
}

MeshData Face(const glm::vec3& centre, float size) {
    MeshData m;
    for (float side : {-1.0f, 1.0f})
        m.Append(FlatEllipse(centre + glm::vec3(side * 0.4f * size, 0.3f * size, 0.0f),
                             glm::vec2(0.18f * size), Solid(kInk)));
    // From 200 to 340 degrees the arc passes through 270, its lowest point, which makes it a
    // smile.
    m.Append(ArcBand(centre + glm::vec3(0.0f, 0.1f * size, 0.0f), glm::vec2(0.5f * size),
                     0.15f * size, 200.0f, 340.0f, Solid(kInk)));
    return m;
}

// The first point is not repeated at the end; Grown wraps round by itself.
std::vector<glm::vec2> EllipseOutline(const glm::vec2& radii, int segments) {
    std::vector<glm::vec2> points;
    for (int i = 0; i < segments; ++i) {
        const float a = kTau * static_cast<float>(i) / static_cast<float>(segments);
        points.push_back(radii * glm::vec2(std::cos(a), std::sin(a)));
    }
    return points;
}

std::vector<glm::vec2> RoundedOutline(const glm::vec2& size, float radius) {
    const glm::vec2 h = 0.5f * size;
    return Rounded({{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}}, radius, true);
}

}  // namespace assetgen
