#pragma once
// The previous finger position of a touch, in world space.
#include <glm/glm.hpp>

namespace salon {

class Point {
  public:
    explicit Point(glm::vec3 position) : p(position) {}
    glm::vec3 p;
};

}  // namespace salon
