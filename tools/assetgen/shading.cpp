/*
 * Makes the colours that meshes are painted with, baking a fixed light into them so that they look
 * shaded under unlit materials.
 */
#include "shading.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

glm::vec3 Rgb(int r, int g, int b) {
    return glm::vec3(r, g, b) / 255.0f;
}

engine::Color32 ToColor32(const glm::vec3& rgb, float alpha) {
    return engine::Color(rgb.x, rgb.y, rgb.z, alpha).ToColor32();
}

engine::Color32 Lit(const glm::vec3& base, const glm::vec3& normal) {
    const glm::vec3 n = glm::normalize(normal);
    const glm::vec3 key = glm::normalize(glm::vec3(-0.45f, 0.6f, 0.75f));
    // Maps the cosine from -1..1 to 0..1, so sides turned away still darken gradually.
    const float wrap = std::clamp(glm::dot(n, key) * 0.5f + 0.5f, 0.0f, 1.0f);
    const float facing = std::clamp(n.z, 0.0f, 1.0f);
    const float silhouette = 1.0f - 0.22f * (1.0f - facing) * (1.0f - facing);
    const glm::vec3 warmFill(1.0f, 0.94f, 0.9f);
    // The light factor runs from 0.68 to 1.1, so bright colours can pass 1 and need the clamp
    // below.
    glm::vec3 c = base * (0.68f + 0.42f * wrap * wrap) * silhouette;
    c = glm::mix(c, c * warmFill, 1.0f - wrap);
    return ToColor32(glm::clamp(c, glm::vec3(0.0f), glm::vec3(1.0f)));
}

Paint Solid(const glm::vec3& base) {
    // The colour is captured by value because the paint outlives this call.
    return [base](const glm::vec3&, const glm::vec3& n) { return Lit(base, n); };
}

Paint Unshaded(const glm::vec3& base, float alpha) {
    return [base, alpha](const glm::vec3&, const glm::vec3&) { return ToColor32(base, alpha); };
}

}  // namespace assetgen
