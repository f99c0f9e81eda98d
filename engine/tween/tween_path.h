#pragma once
// A smooth curve through a list of points (Catmull-Rom, with phantom end points mirrored from
// the first and last segments), timed by chord length so that a tween moving along it keeps an
// even speed over segments of different lengths. Evaluate(0) is the first point and Evaluate(1)
// exactly the last.
#include <glm/glm.hpp>
#include <vector>

namespace engine {

class TweenPath {
  public:
    /// At least one point; duplicates are allowed (their segment takes no time).
    explicit TweenPath(std::vector<glm::vec3> points);

    /// The point on the curve at fraction `t` (clamped to 0..1) of the whole path.
    glm::vec3 Evaluate(float t) const;
    /// The fraction of the path at which it passes through point `index`.
    float KnotFraction(int index) const { return knots_[index]; }
    int pointCount() const { return static_cast<int>(points_.size()); }

  private:
    std::vector<glm::vec3> points_;
    std::vector<float> knots_;  // cumulative chord length fraction at each point
};

}  // namespace engine
