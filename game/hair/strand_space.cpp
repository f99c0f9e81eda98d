/*
 * Builds the matrices that take points between a strand's space, its parent's and the world.
 * LocalPlacement::Of turns a transform's local position, rotation and scale into a 3x3 part and
 * its inverse. StrandSpace::Within then joins that placement to the parent's space, while
 * ParentToLocalRow gives single rows for callers that need only one coordinate.
 */
#include "game/hair/strand_space.h"

#include "engine/core/transform.h"

namespace salon {

namespace {
// Plain floats: glm's 3x3 products and inverse go through the stack in ways that stall the
// loads that follow, which made this several times slower than the arithmetic.
using Linear = float[3][3];  // column-major, as glm: m[column][row]

// Expects a unit quaternion. A quarter turn about z with scale (2, 1, 1) has zz = wz = 0.5, so
// column 0 is (0, 2, 0) and column 1 is (-1, 0, 0).
void RotationScale(const glm::quat& q, const glm::vec3& s, Linear& m) {
    // glm::mat3_cast of q, column j scaled by s[j].
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    const float columns[3][3] = {
        {(1.0f - 2.0f * (yy + zz)) * s.x, 2.0f * (xy + wz) * s.x, 2.0f * (xz - wy) * s.x},
        {2.0f * (xy - wz) * s.y, (1.0f - 2.0f * (xx + zz)) * s.y, 2.0f * (yz + wx) * s.y},
        {2.0f * (xz + wy) * s.z, 2.0f * (yz - wx) * s.z, (1.0f - 2.0f * (xx + yy)) * s.z}};
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) m[c][r] = columns[c][r];
}

// Cofactors over the determinant. The determinant must not be zero, so no scale factor may be
// zero.
void Inverse(const Linear& m, Linear& out) {
    const float c00 = m[1][1] * m[2][2] - m[2][1] * m[1][2];
    const float c01 = m[2][1] * m[0][2] - m[0][1] * m[2][2];
    const float c02 = m[0][1] * m[1][2] - m[1][1] * m[0][2];
    // The three cofactors of the inverse's first column serve the determinant too.
    const float inv = 1.0f / (m[0][0] * c00 + m[1][0] * c01 + m[2][0] * c02);
    const float columns[3][3] = {{c00 * inv, c01 * inv, c02 * inv},
                                 {(m[2][0] * m[1][2] - m[1][0] * m[2][2]) * inv,
                                  (m[0][0] * m[2][2] - m[2][0] * m[0][2]) * inv,
                                  (m[1][0] * m[0][2] - m[0][0] * m[1][2]) * inv},
                                 {(m[1][0] * m[2][1] - m[2][0] * m[1][1]) * inv,
                                  (m[2][0] * m[0][1] - m[0][0] * m[2][1]) * inv,
                                  (m[0][0] * m[1][1] - m[1][0] * m[0][1]) * inv}};
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) out[c][r] = columns[c][r];
}

// The 3x3 parts multiplied (outer · inner), with the given translation.
glm::mat4x3 Compose(const glm::mat4x3& outer, const Linear& inner, const glm::vec3& translation) {
    glm::mat4x3 r;
    for (int c = 0; c < 3; ++c)
        for (int row = 0; row < 3; ++row)
            r[c][row] = outer[0][row] * inner[c][0] + outer[1][row] * inner[c][1] +
                        outer[2][row] * inner[c][2];
    // The loop reads only the 3x3 part of the outer matrix, so the caller works out the
    // translation.
    r[3] = translation;
    return r;
}

glm::mat4x3 Compose(const Linear& outer, const glm::mat4x3& inner, const glm::vec3& translation) {
    glm::mat4x3 r;
    for (int c = 0; c < 3; ++c)
        for (int row = 0; row < 3; ++row)
            r[c][row] = outer[0][row] * inner[c][0] + outer[1][row] * inner[c][1] +
                        outer[2][row] * inner[c][2];
    r[3] = translation;
    return r;
}

glm::vec3 Times(const Linear& m, const glm::vec3& v) {
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z,
            m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}
}  // namespace

// Dropping the bottom row loses nothing for an affine matrix, where it is (0, 0, 0, 1).
StrandSpace StrandSpace::Of(const engine::Transform& transform) {
    return {glm::mat4x3(transform.localToWorldMatrix()),
            glm::mat4x3(transform.worldToLocalMatrix())};
}

LocalPlacement LocalPlacement::Of(const engine::Transform& transform) {
    LocalPlacement placement;
    placement.position = transform.localPosition();
    placement.rotation = transform.localRotation();
    placement.scale = transform.localScale();
    // Translation · rotation · scale, as the transform composes it.
    RotationScale(placement.rotation, placement.scale, placement.linear);
    Inverse(placement.linear, placement.inverse);
    return placement;
}

// Compares exactly, with no tolerance, so even a tiny move counts as a change and slow drift
// cannot build up unseen.
bool LocalPlacement::Matches(const engine::Transform& transform) const {
    return position == transform.localPosition() && rotation == transform.localRotation() &&
           scale == transform.localScale();
}

// A parent point p maps to inverse · (p - position), so the shift goes into w and the row is
// dotted with (p, 1). With position x = 3, scale 2 and no rotation, row 0 is (0.5, 0, 0, -1.5),
// which takes x = 5 to 1.
glm::vec4 LocalPlacement::ParentToLocalRow(int row) const {
    const glm::vec3 shift = Times(inverse, position);
    return {inverse[0][row], inverse[1][row], inverse[2][row], -shift[row]};
}

// Inverts no matrix: the way back is the child's inverse applied after the parent's toLocal, hence
// the order of the second product. With an unrotated, unscaled parent at x = 10 and a child at 3
// with scale 2, toLocal's shift is (-10 - 3) / 2 = -6.5, so world x = 15 gives 7.5 - 6.5 = 1, and
// toWorld takes 1 back to 13 + 2 = 15.
StrandSpace StrandSpace::Within(const StrandSpace& parent, const LocalPlacement& child) {
    const glm::vec3& position = child.position;
    return {
        Compose(parent.toWorld, child.linear, parent.ToWorld(position)),
        Compose(child.inverse, parent.toLocal, Times(child.inverse, parent.toLocal[3] - position))};
}

}  // namespace salon
