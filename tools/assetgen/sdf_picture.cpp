/*
 * Draws pictures from signed distances: WriteSdfPicture calls the texel function once per pixel,
 * and such a function can measure its shapes with the Sdf helpers and blend them with
 * CompositeLayers.
 */
#include "sdf_picture.h"

#include <algorithm>
#include <vector>

#include "shading.h"

namespace assetgen {

float SdfCircle(glm::vec2 p, glm::vec2 centre, float radius) {
    return glm::length(p - centre) - radius;
}

float SdfBox(glm::vec2 p, glm::vec2 lo, glm::vec2 hi, float round) {
    // Shrinking the half size by the rounding and subtracting it again at the end keeps the outer
    // edges at lo and hi.
    const glm::vec2 q = glm::abs(p - (lo + hi) * 0.5f) - ((hi - lo) * 0.5f - round);
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - round;
}

float SdfSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius) {
    const glm::vec2 ab = b - a;
    // Clamping holds the nearest point between the ends, which gives round caps. The ends must
    // differ, or this divides zero by zero.
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - a - ab * t) - radius;
}

engine::Color32 CompositeLayers(std::span<const SdfLayer> layers, float pixel) {
    glm::vec3 colour(1.0f);
    float alpha = 0.0f;
    for (const SdfLayer& layer : layers) {
        // Coverage is one half on the outline, full half a pixel inside and zero half a pixel
        // outside.
        const float a = std::clamp(0.5f - layer.distance / pixel, 0.0f, 1.0f) * layer.alpha;
        const float total = a + alpha * (1.0f - a);
        if (total <= 0.0f) continue;
        // Straight alpha "over": the colours mix by what each adds to the total.
        colour = (layer.colour * a + colour * alpha * (1.0f - a)) / total;
        alpha = total;
    }
    return ToColor32(colour, alpha);
}

void WriteSdfPicture(AssetWriter& out, const std::string& file, int size, const SdfTexel& texel) {
    WriteSdfPicture(out, file, size, size, texel);
}

void WriteSdfPicture(AssetWriter& out, const std::string& file, int width, int height,
                     const SdfTexel& texel) {
    std::vector<engine::Color32> pixels(static_cast<std::size_t>(width) * height);
    // Both axes use the height as their unit, so circles stay round in a wide picture.
    const float pixel = 1.0f / static_cast<float>(height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[static_cast<std::size_t>(y) * width + x] =
                texel({(x + 0.5f) * pixel, (y + 0.5f) * pixel}, pixel);
    out.Png(file, width, height, pixels);
}

}  // namespace assetgen
