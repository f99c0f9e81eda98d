/*
 * Builds the flat bars and looping motion curves that the street's figures are assembled from.
 * Turn, Roll and Bounce all pass through Curve, which rounds the keys and marks them smooth; Roll
 * then clears that mark. Each returns JSON for a figure's idleCurves, and the curves of one figure
 * must share its idleLength to stay in step.
 */
#include "street_figures.h"

#include "asset_writer.h"
#include "mesh_shapes.h"

namespace assetgen::street {

MeshData Bar(const glm::vec2& a, const glm::vec2& b, float width, float z, const glm::vec3& rgb) {
    // The ends must differ, since a zero-length direction cannot be normalized.
    const glm::vec2 along = glm::normalize(b - a);
    const glm::vec2 side = glm::vec2(-along.y, along.x) * (width * 0.5f);
    const glm::vec2 mid = (a + b) * 0.5f;
    return Polygon({mid, z}, {a - mid - side, b - mid - side, b - mid + side, a - mid + side},
                   Solid(rgb));
}

namespace {
nlohmann::json Curve(const std::string& path, const char* property,
                     const std::vector<std::pair<float, float>>& keys) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [t, v] : keys) list.push_back({Rounded(t), Rounded(v)});
    return {{"path", path}, {"property", property}, {"keys", list}, {"smooth", true}};
}
}  // namespace

nlohmann::json Turn(const std::string& path, const std::vector<float>& degrees, float length) {
    std::vector<std::pair<float, float>> keys;
    // Needs at least two entries, as the spacing divides by size - 1: five entries over a length
    // of 0.4 land at 0, 0.1, 0.2, 0.3 and 0.4.
    for (std::size_t i = 0; i < degrees.size(); ++i)
        keys.emplace_back(length * static_cast<float>(i) / static_cast<float>(degrees.size() - 1),
                          degrees[i]);
    return Curve(path, "localEulerAngles.z", keys);
}

nlohmann::json Roll(const std::string& path, float length) {
    nlohmann::json curve = Curve(path, "localEulerAngles.z", {{0.0f, 0.0f}, {length, 360.0f}});
    curve["smooth"] = false;  // an even spin, no easing at the seam
    return curve;
}

nlohmann::json Bounce(float height, float length) {
    return Curve("", "localPosition.y",
                 {{0.0f, 0.0f},
                  {length * 0.25f, height},
                  {length * 0.5f, 0.0f},
                  {length * 0.75f, height},
                  {length, 0.0f}});
}

}  // namespace assetgen::street
