#pragma once
// Where a strand's own space lies in the world: both directions of its object's transform as
// affine matrices. The tools and the settling take points between the world and every strand
// of the head each frame; worked out for all strands at once (StrandList::RefreshSpaces), the
// transforms above the strands are taken once and no strand inverts a matrix of its own.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
class Transform;
}

namespace salon {

/// A transform's place under its parent (translation · rotation · scale) with the inverse of its
/// rotation and scale, as a space within the parent's is made from it; kept while the transform
/// keeps the same local values (Matches).
struct LocalPlacement {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    float linear[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};   // column-major, as glm
    float inverse[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};  // of linear

    static LocalPlacement Of(const engine::Transform& transform);
    bool Matches(const engine::Transform& transform) const;
    /// Rows x and y of the map from the parent's space to local x, y (translation in w).
    glm::vec4 ParentToLocalRow(int row) const;
};

struct StrandSpace {
    glm::mat4x3 toWorld{1.0f};
    glm::mat4x3 toLocal{1.0f};

    glm::vec3 ToWorld(const glm::vec3& local) const { return Apply(toWorld, local); }
    glm::vec3 ToLocal(const glm::vec3& world) const { return Apply(toLocal, world); }

    /// The transform's space, walking up its parents.
    static StrandSpace Of(const engine::Transform& transform);
    /// The space of a child placed `child` within the space `parent`.
    static StrandSpace Within(const StrandSpace& parent, const LocalPlacement& child);

  private:
    // Spelled out: glm's matrix-vector product is slower here (it goes through the stack).
    static glm::vec3 Apply(const glm::mat4x3& m, const glm::vec3& v) {
        return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z + m[3][0],
                m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z + m[3][1],
                m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z + m[3][2]};
    }
};

}  // namespace salon
