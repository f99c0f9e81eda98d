/*
 * Samples a smooth curve through a list of points. The constructor turns the distances between
 * points into fractions from 0 to 1, and Evaluate finds the segment whose fractions enclose t and
 * interpolates inside it with CatmullRom.
 */
#include "engine/tween/tween_path.h"

#include <algorithm>

namespace engine {
namespace {

glm::vec3 CatmullRom(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                     const glm::vec3& p3, float u) {
    float u2 = u * u, u3 = u2 * u;
    return 0.5f * ((2.0f * p1) + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}

}  // namespace

TweenPath::TweenPath(std::vector<glm::vec3> points) : points_(std::move(points)) {
    if (points_.empty()) points_.emplace_back(0.0f);
    knots_.assign(points_.size(), 0.0f);
    float total = 0.0f;
    for (std::size_t i = 1; i < points_.size(); ++i) {
        total += glm::distance(points_[i - 1], points_[i]);
        knots_[i] = total;
    }
    for (std::size_t i = 1; i < knots_.size(); ++i) {
        // A path of coincident points spreads its time evenly instead of dividing by zero.
        knots_[i] = total > 0.0f ? knots_[i] / total : static_cast<float>(i) / (knots_.size() - 1);
    }
    // Matters for a single point, whose only knot the loops above leave at 0.
    knots_.back() = 1.0f;
}

glm::vec3 TweenPath::Evaluate(float t) const {
    const std::size_t n = points_.size();
    if (n == 1 || t <= 0.0f) return points_.front();
    if (t >= 1.0f) return points_.back();
    // First segment whose end knot lies beyond t; zero-length segments are skipped over.
    std::size_t seg = std::upper_bound(knots_.begin(), knots_.end(), t) - knots_.begin() - 1;
    seg = std::min(seg, n - 2);
    // With points at 0, 3 and 4 the knots are 0, 0.75 and 1, so t = 0.375 gives segment 0 and u =
    // 0.5.
    float span = knots_[seg + 1] - knots_[seg];
    float u = span > 0.0f ? (t - knots_[seg]) / span : 0.0f;
    const glm::vec3& p1 = points_[seg];
    const glm::vec3& p2 = points_[seg + 1];
    // Two points 0 and 10 get neighbours -10 and 20, which makes the curve a straight line.
    glm::vec3 p0 = seg > 0 ? points_[seg - 1] : 2.0f * p1 - p2;
    glm::vec3 p3 = seg + 2 < n ? points_[seg + 2] : 2.0f * p2 - p1;
    return CatmullRom(p0, p1, p2, p3, u);
}

}  // namespace engine
