#pragma once
// A half-line in world space. The direction is kept unit length, so a distance along the ray
// is a world distance.
#include <glm/glm.hpp>

namespace engine {

struct Ray {
    glm::vec3 origin{0.0f};
    /// Unit length; a zero direction given to the constructor stays zero (the ray hits nothing).
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

    Ray() = default;
    Ray(const glm::vec3& origin_, const glm::vec3& direction_)
        : origin(origin_), direction(Normalized(direction_)) {}

    /// The point `distance` units from the origin.
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }

  private:
    static glm::vec3 Normalized(const glm::vec3& v) {
        float len = glm::length(v);
        return len > 0.0f ? v / len : glm::vec3(0.0f);
    }
};

}  // namespace engine
