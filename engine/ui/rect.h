#pragma once
// An axis-aligned rectangle by its lower left corner and size (x right, y up).
#include <algorithm>
#include <glm/glm.hpp>

namespace engine {

struct Rect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 size() const { return {width, height}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    /// Edges count as inside.
    bool Contains(glm::vec2 p) const {
        return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
    }
    static Rect FromMinMax(glm::vec2 lo, glm::vec2 hi) {
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    /// The overlap; zero-sized (not negative) when the two do not meet.
    static Rect Intersect(const Rect& a, const Rect& b) {
        glm::vec2 lo = glm::max(a.min(), b.min());
        glm::vec2 hi = glm::max(lo, glm::min(a.max(), b.max()));
        return FromMinMax(lo, hi);
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine
