#include "tool_finishes.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

float Smoothstep(float a, float b, float x) {
    const float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// The highlight sits where the key light of shading.cpp mirrors into the table camera.
float Highlight(const glm::vec3& normal, float from, float to) {
    const glm::vec3 key = glm::normalize(glm::vec3(-0.45f, 0.6f, 0.75f));
    const glm::vec3 half = glm::normalize(key + glm::vec3(0.0f, 0.0f, 1.0f));
    return Smoothstep(from, to, glm::dot(glm::normalize(normal), half));
}

// The table camera looks down at the tools a little, so a tool's top is towards it: turn
// the normal by that pitch before the light of the flat customers is applied.
glm::vec3 SeenFromTable(const glm::vec3& normal) {
    const float pitch = std::atan(kTableView.y / kTableView.z);
    const float c = std::cos(pitch), s = std::sin(pitch);
    return glm::normalize(
        glm::vec3(normal.x, normal.y * c - normal.z * s, normal.y * s + normal.z * c));
}

glm::vec3 Unpacked(engine::Color32 c) {
    return glm::vec3(c.r, c.g, c.b) / 255.0f;
}

}  // namespace

Paint Plastic(const glm::vec3& base, float shine) {
    return [base, shine](const glm::vec3&, const glm::vec3& normal) {
        const glm::vec3 n = SeenFromTable(normal);
        const glm::vec3 lit = Unpacked(Lit(base, n));
        return ToColor32(
            glm::mix(lit, glm::vec3(1.0f), shine * 0.85f * Highlight(n, 0.9f, 0.975f)));
    };
}

Paint Chrome(const glm::vec3& tint) {
    return [tint](const glm::vec3&, const glm::vec3& normal) {
        // Metal keeps the sky above it wherever the camera is.
        const glm::vec3 n = glm::normalize(normal);
        const glm::vec3 sky = glm::mix(glm::vec3(0.72f, 0.79f, 0.9f), glm::vec3(0.97f, 0.98f, 1.0f),
                                       Smoothstep(0.05f, 0.7f, n.y));
        const glm::vec3 ground =
            glm::mix(glm::vec3(0.38f, 0.41f, 0.5f), glm::vec3(0.63f, 0.64f, 0.7f),
                     Smoothstep(-0.2f, -0.8f, n.y));
        glm::vec3 c = glm::mix(ground, sky, Smoothstep(-0.12f, 0.08f, n.y)) * tint;
        c *= 0.86f + 0.14f * std::max(n.z, 0.0f);
        c = glm::mix(c, glm::vec3(1.0f), 0.9f * Highlight(n, 0.88f, 0.97f));
        return ToColor32(glm::clamp(c, glm::vec3(0.0f), glm::vec3(1.0f)));
    };
}

Paint Zoned(const std::function<bool(const glm::vec3&)>& where, const Paint& inside,
            const Paint& outside) {
    return [=](const glm::vec3& p, const glm::vec3& n) {
        return where(p) ? inside(p, n) : outside(p, n);
    };
}

glm::vec3 RimOf(const glm::vec3& base) {
    return base * 0.38f;
}

MeshData Finished(const Surface& surface, const Paint& paint, const glm::vec3& rim, float width) {
    MeshData m = Painted(surface, paint);
    m.Append(Outline(surface, width, rim));
    return m;
}

MeshData PlasticPart(const Surface& surface, const glm::vec3& colour, float width) {
    return Finished(surface, Plastic(colour), RimOf(colour), width);
}

MeshData ChromePart(const Surface& surface, float width) {
    return Finished(surface, Chrome(), kChromeRim, width);
}

}  // namespace assetgen
