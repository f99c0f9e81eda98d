#include "game/hair/strand_space.h"

#include "engine/core/transform.h"

namespace salon {

namespace {
// Plain floats: glm's 3x3 products and inverse go through the stack in ways that stall the
// loads that follow, which made this several times slower than the arithmetic.
struct Linear {
    float m[3][3];  // column-major, as glm: m[column][row]
};

Linear RotationScale(const glm::quat& q, const glm::vec3& s) {
    // glm::mat3_cast of q, column j scaled by s[j].
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    return {{{(1.0f - 2.0f * (yy + zz)) * s.x, 2.0f * (xy + wz) * s.x, 2.0f * (xz - wy) * s.x},
             {2.0f * (xy - wz) * s.y, (1.0f - 2.0f * (xx + zz)) * s.y, 2.0f * (yz + wx) * s.y},
             {2.0f * (xz + wy) * s.z, 2.0f * (yz - wx) * s.z, (1.0f - 2.0f * (xx + yy)) * s.z}}};
}

Linear Inverse(const Linear& a) {
    const auto& m = a.m;
    const float c00 = m[1][1] * m[2][2] - m[2][1] * m[1][2];
    const float c01 = m[2][1] * m[0][2] - m[0][1] * m[2][2];
    const float c02 = m[0][1] * m[1][2] - m[1][1] * m[0][2];
    const float inv = 1.0f / (m[0][0] * c00 + m[1][0] * c01 + m[2][0] * c02);
    return {{{c00 * inv, c01 * inv, c02 * inv},
             {(m[2][0] * m[1][2] - m[1][0] * m[2][2]) * inv,
              (m[0][0] * m[2][2] - m[2][0] * m[0][2]) * inv,
              (m[1][0] * m[0][2] - m[0][0] * m[1][2]) * inv},
             {(m[1][0] * m[2][1] - m[2][0] * m[1][1]) * inv,
              (m[2][0] * m[0][1] - m[0][0] * m[2][1]) * inv,
              (m[0][0] * m[1][1] - m[1][0] * m[0][1]) * inv}}};
}

// The 3x3 parts multiplied (outer · inner), with the given translation.
glm::mat4x3 Compose(const glm::mat4x3& outer, const Linear& inner, const glm::vec3& translation) {
    glm::mat4x3 r;
    for (int c = 0; c < 3; ++c)
        for (int row = 0; row < 3; ++row)
            r[c][row] = outer[0][row] * inner.m[c][0] + outer[1][row] * inner.m[c][1] +
                        outer[2][row] * inner.m[c][2];
    r[3] = translation;
    return r;
}

glm::mat4x3 Compose(const Linear& outer, const glm::mat4x3& inner, const glm::vec3& translation) {
    glm::mat4x3 r;
    for (int c = 0; c < 3; ++c)
        for (int row = 0; row < 3; ++row)
            r[c][row] = outer.m[0][row] * inner[c][0] + outer.m[1][row] * inner[c][1] +
                        outer.m[2][row] * inner[c][2];
    r[3] = translation;
    return r;
}

glm::vec3 Times(const Linear& a, const glm::vec3& v) {
    const auto& m = a.m;
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z,
            m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}
}  // namespace

StrandSpace StrandSpace::Of(const engine::Transform& transform) {
    return {glm::mat4x3(transform.localToWorldMatrix()),
            glm::mat4x3(transform.worldToLocalMatrix())};
}

StrandSpace StrandSpace::Within(const StrandSpace& parent, const engine::Transform& child) {
    // Local placement: translation · rotation · scale, as the transform composes it.
    const Linear linear = RotationScale(child.localRotation(), child.localScale());
    const Linear inverse = Inverse(linear);
    const glm::vec3& position = child.localPosition();
    return {Compose(parent.toWorld, linear, parent.ToWorld(position)),
            Compose(inverse, parent.toLocal, Times(inverse, parent.toLocal[3] - position))};
}

}  // namespace salon
