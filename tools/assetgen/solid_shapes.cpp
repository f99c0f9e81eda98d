/*
 * Builds smooth solids as indexed triangles with normals, then turns them into coloured meshes.
 * The generators lay vertices out in rows and share StitchRows to join them, Slab adding flat caps
 * cut by EarClip. The resulting Surface can be placed, bent and subdivided in place; Painted and
 * Outline come last, as they copy whatever positions and normals it has by then. Positions,
 * normals and local coordinates are parallel arrays, so a vertex added to one must be added to the
 * others.
 */
#include "solid_shapes.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>

namespace assetgen {
namespace {

constexpr float kPi = 3.14159265f;

// Rows of `columns` vertices each, quads between neighbouring rows (and between the last and
// the first row with `loopRows`), wound so that a surface whose u runs along the rows and whose
// v runs across them faces cross(du, dv).
void StitchRows(Surface& s, int firstVertex, int rows, int columns, bool loopRows) {
    // Rows wrap but columns do not: with five looped rows, band 4 joins row 4 to row 0, while a
    // shape that closes along its rows must repeat its first vertex at the end.
    auto at = [&](int row, int column) { return firstVertex + (row % rows) * columns + column; };
    const int bands = loopRows ? rows : rows - 1;
    for (int i = 0; i < bands; ++i)
        for (int j = 0; j + 1 < columns; ++j) {
            const int a = at(i, j), b = at(i, j + 1), c = at(i + 1, j), d = at(i + 1, j + 1);
            for (const glm::ivec3 tri : {glm::ivec3(a, b, d), glm::ivec3(a, d, c)}) {
                const glm::vec3 n = glm::cross(s.positions[tri.y] - s.positions[tri.x],
                                               s.positions[tri.z] - s.positions[tri.x]);
                // Rows that shrink to a point or lie on top of each other give triangles without
                // area, which are dropped here. The test is absolute: legs of 0.0003 at a right
                // angle give a cross product of 9e-8, below the 1e-7 limit, so very fine detail
                // would vanish too.
                if (glm::dot(n, n) > 1e-14f)
                    s.triangles.insert(s.triangles.end(), {tri.x, tri.y, tri.z});
            }
        }
}

glm::vec2 Normalized(const glm::vec2& v) {
    const float len = glm::length(v);
    // Gives zero instead of dividing by zero; Lathe relies on this for repeated profile points.
    return len > 1e-7f ? v / len : glm::vec2(0.0f);
}

// Outward normal of the edge a -> b of a counter-clockwise outline.
glm::vec2 EdgeNormal(const glm::vec2& a, const glm::vec2& b) {
    // An edge running along +x, the bottom of a counter-clockwise square, gets (0, -1).
    const glm::vec2 d = Normalized(b - a);
    return {d.y, -d.x};
}

// Positive when b turns left from a; a corner of a counter-clockwise outline is convex when its
// two edges give a positive value.
float Cross2(const glm::vec2& a, const glm::vec2& b) {
    return a.x * b.y - a.y * b.x;
}

// Needs a, b, c counter-clockwise. Points on the border count as inside, so a vertex touching the
// cut edge also blocks an ear.
bool InTriangle(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) {
    return Cross2(b - a, p - a) >= 0.0f && Cross2(c - b, p - b) >= 0.0f &&
           Cross2(a - c, p - c) >= 0.0f;
}

// Triangles of a simple counter-clockwise polygon, by cutting off ears.
std::vector<glm::ivec3> EarClip(const std::vector<glm::vec2>& polygon) {
    // Holds indices into the polygon rather than points, so the triangles can be applied to any
    // other point list in the same order, as Slab does.
    std::vector<int> left(polygon.size());
    for (std::size_t i = 0; i < left.size(); ++i) left[i] = static_cast<int>(i);
    std::vector<glm::ivec3> triangles;
    // Every round removes one point, so the loop ends even when no proper ear is found; six points
    // give four triangles.
    while (left.size() > 3) {
        const std::size_t n = left.size();
        std::size_t ear = n;
        for (std::size_t i = 0; i < n && ear == n; ++i) {
            const int ia = left[(i + n - 1) % n], ib = left[i], ic = left[(i + 1) % n];
            const glm::vec2 &a = polygon[ia], &b = polygon[ib], &c = polygon[ic];
            // Skips notches, and also straight corners, which would make a triangle without area.
            if (Cross2(b - a, c - b) <= 1e-9f) continue;
            bool empty = true;
            for (int k : left) {
                const glm::vec2& p = polygon[k];
                // Compares positions, not indices, so a second point at the same place as a corner
                // does not block the ear.
                if (p != a && p != b && p != c && InTriangle(p, a, b, c)) empty = false;
            }
            if (empty) ear = i;
        }
        // A polygon that is not quite simple still closes, just less neatly.
        if (ear == n) ear = 0;
        triangles.push_back({left[(ear + n - 1) % n], left[ear], left[(ear + 1) % n]});
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    if (left.size() == 3) triangles.push_back({left[0], left[1], left[2]});
    return triangles;
}

}  // namespace

// The normal may have any length but zero, since it is normalised here. `local` starts as the
// position and parts from it once the surface is moved.
int Surface::AddVertex(const glm::vec3& position, const glm::vec3& normal) {
    positions.push_back(position);
    normals.push_back(glm::normalize(normal));
    local.push_back(position);
    return static_cast<int>(positions.size()) - 1;
}

void Surface::Append(const Surface& other) {
    // Taken before the insertions: the appended indices must be shifted by the old vertex count.
    const int base = static_cast<int>(positions.size());
    positions.insert(positions.end(), other.positions.begin(), other.positions.end());
    normals.insert(normals.end(), other.normals.begin(), other.normals.end());
    local.insert(local.end(), other.local.begin(), other.local.end());
    for (int i : other.triangles) triangles.push_back(base + i);
}

Surface& Surface::Transform(const glm::mat4& placement) {
    // The placement must be invertible, so no scale may be zero. Stretching x by 2 turns a normal
    // along (1, 1, 0) towards (0.5, 1, 0), which is still square to the stretched surface; the
    // plain matrix would tilt it the other way.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(placement)));
    for (std::size_t i = 0; i < positions.size(); ++i) {
        positions[i] = glm::vec3(placement * glm::vec4(positions[i], 1.0f));
        normals[i] = glm::normalize(normalMatrix * normals[i]);
    }
    // A mirror turns the triangles inside out; the outline reads their winding.
    if (glm::determinant(glm::mat3(placement)) < 0.0f)
        for (std::size_t t = 0; t + 2 < triangles.size(); t += 3)
            std::swap(triangles[t + 1], triangles[t + 2]);
    return *this;
}

// Calls `bend` seven times per vertex, six of them slightly off the surface, so it must be defined
// there and give the same answer for the same point. The winding is left alone, unlike in
// Transform, so `bend` must not mirror.
Surface& Surface::Warp(const std::function<glm::vec3(const glm::vec3&)>& bend) {
    constexpr float kStep = 1e-4f;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const glm::vec3 p = positions[i];
        glm::mat3 jacobian;
        for (int axis = 0; axis < 3; ++axis) {
            glm::vec3 d(0.0f);
            d[axis] = kStep;
            // Central difference: column `axis` holds how the bent point moves per unit step along
            // that axis.
            jacobian[axis] = (bend(p + d) - bend(p - d)) / (2.0f * kStep);
        }
        // Where the bend squashes space almost flat the inverse would blow up, so the old normal
        // stays.
        if (std::abs(glm::determinant(jacobian)) > 1e-9f)
            normals[i] = glm::normalize(glm::transpose(glm::inverse(jacobian)) * normals[i]);
        positions[i] = bend(p);
    }
    return *this;
}

Surface& Surface::Subdivide(float maxEdge) {
    // Each pass halves every edge that is too long, in all the triangles that share it, and
    // cuts each triangle by how many of its edges were halved.
    for (bool again = true; again;) {
        // Passes repeat until one halves nothing: an edge of 1 with a limit of 0.3 becomes 0.5,
        // then 0.25. The limit must be above zero or this would not settle.
        again = false;
        std::map<std::pair<int, int>, int> middles;
        auto middle = [&](int a, int b) {
            // Smaller index first, because two neighbours walk their shared edge in opposite
            // directions and must find the same middle.
            const auto key = std::minmax(a, b);
            if (auto it = middles.find(key); it != middles.end()) return it->second;
            // -1 marks an edge left whole; 0 is a valid vertex index, hence the >= 0 tests below.
            if (glm::distance(positions[a], positions[b]) <= maxEdge) return -1;
            // Opposite normals cancel out, and a zero sum could not be normalised, so one end's
            // normal is used then.
            const glm::vec3 n = normals[a] + normals[b];
            const int m = AddVertex(0.5f * (positions[a] + positions[b]),
                                    glm::dot(n, n) > 1e-8f ? n : normals[a]);
            // AddVertex has just stored the placed position here; averaging the ends' own `local`
            // keeps paint patterns right on a part that was already moved.
            local[m] = 0.5f * (local[a] + local[b]);
            return middles[key] = m;
        };
        std::vector<int> cut;
        for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
            const int v[3] = {triangles[t], triangles[t + 1], triangles[t + 2]};
            const int m[3] = {middle(v[0], v[1]), middle(v[1], v[2]), middle(v[2], v[0])};
            const int halved = (m[0] >= 0) + (m[1] >= 0) + (m[2] >= 0);
            // Turn the triangle so its halved edges come first.
            int r = 0;
            // With only the second edge halved, r = 1 makes that edge ab. With two halved, r is
            // chosen so that the whole edge becomes ca. The cases below then need one pattern per
            // count, giving two, three or four triangles with the winding kept.
            if (halved == 1) r = m[0] >= 0 ? 0 : m[1] >= 0 ? 1 : 2;
            if (halved == 2) r = m[2] < 0 ? 0 : m[0] < 0 ? 1 : 2;
            const int a = v[r], b = v[(r + 1) % 3], c = v[(r + 2) % 3];
            const int ab = m[r], bc = m[(r + 1) % 3], ca = m[(r + 2) % 3];
            switch (halved) {
                case 0:
                    cut.insert(cut.end(), {a, b, c});
                    break;
                case 1:
                    cut.insert(cut.end(), {a, ab, c, ab, b, c});
                    break;
                case 2:
                    cut.insert(cut.end(), {ab, b, bc, a, ab, bc, a, bc, c});
                    break;
                default:
                    cut.insert(cut.end(), {a, ab, ca, ab, b, bc, ca, bc, c, ab, bc, ca});
            }
            again = again || halved > 0;
        }
        triangles = std::move(cut);
    }
    return *this;
}

glm::mat4 Placement(const glm::vec3& at, const glm::vec3& eulerDegrees, const glm::vec3& scale) {
    // The rightmost factor acts first: a point is scaled and turned about the part's own origin,
    // then moved. With scale 2 and a shift of 1 along x, x = 1 ends at 3.
    return glm::translate(glm::mat4(1.0f), at) *
           glm::mat4_cast(glm::quat(glm::radians(eulerDegrees))) *
           glm::scale(glm::mat4(1.0f), scale);
}

std::vector<glm::vec2> Rounded(const std::vector<glm::vec2>& points, float radius, bool closed,
                               int arcSteps) {
    const std::size_t n = points.size();
    if (n < 3) return points;
    std::vector<glm::vec2> out;
    for (std::size_t i = 0; i < n; ++i) {
        const bool end = !closed && (i == 0 || i + 1 == n);
        const glm::vec2 cur = points[i];
        if (end) {
            out.push_back(cur);
            continue;
        }
        const glm::vec2 prev = points[(i + n - 1) % n], next = points[(i + 1) % n];
        const glm::vec2 d1 = Normalized(prev - cur), d2 = Normalized(next - cur);
        const float cosAngle = std::clamp(glm::dot(d1, d2), -1.0f, 1.0f);
        const float angle = std::acos(cosAngle);
        // A straight run has no corner to round and no direction towards a centre, and a path
        // folding back on itself would divide by almost zero.
        if (angle > kPi - 1e-3f || angle < 1e-3f) {
            out.push_back(cur);
            continue;
        }
        // Each neighbouring edge gives at most half of itself to the arc.
        const float reach = 0.5f * std::min(glm::length(prev - cur), glm::length(next - cur));
        // Distance from the corner to where the arc touches the edges. A right angle with radius
        // 0.1 needs 0.1; if the shorter edge is only 0.1 long, this is cut to 0.05.
        const float tangent = std::min(radius / std::tan(0.5f * angle), reach);
        // Worked back from the possibly shortened distance, so the arc still meets both edges
        // smoothly.
        const float r = tangent * std::tan(0.5f * angle);
        const glm::vec2 a = cur + d1 * tangent, b = cur + d2 * tangent;
        const glm::vec2 centre = cur + Normalized(d1 + d2) * (r / std::sin(0.5f * angle));
        const float from = std::atan2(a.y - centre.y, a.x - centre.x);
        // The angles jump at half a turn; bringing the difference back within it makes the arc
        // take the short way round.
        float sweep = std::atan2(b.y - centre.y, b.x - centre.x) - from;
        while (sweep > kPi) sweep -= 2.0f * kPi;
        while (sweep < -kPi) sweep += 2.0f * kPi;
        // `arcSteps` for a right angle, fewer for a gentler turn.
        const int steps = std::max(
            1, static_cast<int>(std::ceil(arcSteps * std::abs(sweep) / (0.5f * kPi) - 0.01f)));
        // Both ends are included, so a right angle with six steps gives seven points. The 0.01
        // taken off above keeps rounding error from adding an eighth.
        for (int k = 0; k <= steps; ++k) {
            const float t = from + sweep * static_cast<float>(k) / steps;
            out.push_back(centre + r * glm::vec2(std::cos(t), std::sin(t)));
        }
    }
    return out;
}

Surface Lathe(const std::vector<glm::vec2>& profile, int segments) {
    Surface s;
    const int n = static_cast<int>(profile.size());
    for (int k = 0; k < n; ++k) {
        // A point averages the directions of its two segments. Of a point given twice, each copy
        // sees one zero direction and so takes the normal of its own side only, which makes the
        // rim crisp.
        const glm::vec2 in = k > 0 ? Normalized(profile[k] - profile[k - 1]) : glm::vec2(0.0f);
        const glm::vec2 out = k + 1 < n ? Normalized(profile[k + 1] - profile[k]) : glm::vec2(0.0f);
        const glm::vec2 t = Normalized(in + out);
        // A profile going straight up, (0, 1), gives (1, 0), away from the axis; listed top to
        // bottom it would point inwards.
        const glm::vec2 normal(t.y, -t.x);  // (radial, up)
        // One column more than `segments`: the seam is stored twice because StitchRows does not
        // close columns.
        for (int j = 0; j <= segments; ++j) {
            const float phi = 2.0f * kPi * static_cast<float>(j) / segments;
            const glm::vec3 around(std::sin(phi), 0.0f, std::cos(phi));
            s.AddVertex(around * profile[k].x + glm::vec3(0, profile[k].y, 0),
                        around * normal.x + glm::vec3(0, normal.y, 0));
        }
    }
    StitchRows(s, 0, n, segments + 1, false);
    return s;
}

Surface Ball(const glm::vec3& centre, const glm::vec3& radii, int segments) {
    std::vector<glm::vec2> profile;
    const int rings = std::max(4, segments / 2);
    for (int k = 0; k <= rings; ++k) {
        const float theta = kPi * static_cast<float>(k) / rings;
        profile.push_back({std::sin(theta), -std::cos(theta)});
    }
    // The sine of the rounded pi is not quite zero; exact zeros close the poles.
    profile.front().x = profile.back().x = 0.0f;
    // Built at unit size and then scaled, so even a tiny ball keeps its triangles in StitchRows.
    // `local` stays on the unit ball, so paints see coordinates from -1 to 1 whatever the radii.
    return Lathe(profile, segments).Transform(Placement(centre, glm::vec3(0.0f), radii));
}

Surface Tube(const std::vector<glm::vec3>& path, const std::vector<float>& radii, int segments,
             bool loop) {
    Surface s;
    const int n = static_cast<int>(path.size());
    // Too short a path, or radii that do not match it, yields an empty surface.
    if (n < 2 || radii.size() != path.size()) return s;
    auto wrap = [&](int i) { return loop ? (i + n) % n : std::clamp(i, 0, n - 1); };
    std::vector<glm::vec3> tangent(n), normal(n);
    // Uses the points on both sides, or the one neighbour at an open end. Those two points must
    // differ, so a loop needs at least three.
    for (int i = 0; i < n; ++i) tangent[i] = glm::normalize(path[wrap(i + 1)] - path[wrap(i - 1)]);
    // Start the frame on the axis least along the path, then carry it along without twisting.
    const glm::vec3 t0 = glm::abs(tangent[0]);
    const glm::vec3 axis = t0.x <= t0.y && t0.x <= t0.z ? glm::vec3(1, 0, 0)
                           : t0.y <= t0.z               ? glm::vec3(0, 1, 0)
                                                        : glm::vec3(0, 0, 1);
    // Removes the part of the axis that runs along the path, leaving a direction square to it.
    normal[0] = glm::normalize(axis - tangent[0] * glm::dot(axis, tangent[0]));
    for (int i = 1; i < n; ++i)
        normal[i] =
            glm::normalize(normal[i - 1] - tangent[i] * glm::dot(normal[i - 1], tangent[i]));

    const int columns = segments + 1;
    // Adds one row of vertices round path point i. `along` and `across` weigh the normal between
    // the path direction and the radius.
    auto ring = [&](int i, const glm::vec3& centre, float r, float along, float across) {
        const glm::vec3 b = glm::cross(tangent[i], normal[i]);
        for (int j = 0; j <= segments; ++j) {
            const float phi = 2.0f * kPi * static_cast<float>(j) / segments;
            const glm::vec3 radial = normal[i] * std::cos(phi) + b * std::sin(phi);
            s.AddVertex(centre + radial * r, radial * across + tangent[i] * along);
        }
    };
    constexpr int kCapSteps = 5;
    if (!loop)
        for (int k = 0; k < kCapSteps; ++k) {
            // The start cap runs from 90 degrees at the tip down to 18; the row at 0 is the first
            // path ring, so it is not made twice. The end cap mirrors this.
            const float a = 0.5f * kPi * (1.0f - static_cast<float>(k) / kCapSteps);
            ring(0, path[0] - tangent[0] * radii[0] * std::sin(a), radii[0] * std::cos(a),
                 -std::sin(a), std::cos(a));
        }
    for (int i = 0; i < n; ++i) {
        const float ds = glm::length(path[wrap(i + 1)] - path[wrap(i - 1)]);
        // Where the tube widens its normals lean backwards: radii growing by 0.1 over a distance
        // of 0.5 give a slope of 0.2.
        const float slope = ds > 1e-6f ? (radii[wrap(i + 1)] - radii[wrap(i - 1)]) / ds : 0.0f;
        ring(i, path[i], radii[i], -slope, 1.0f);
    }
    if (!loop)
        for (int k = 1; k <= kCapSteps; ++k) {
            const float a = 0.5f * kPi * static_cast<float>(k) / kCapSteps;
            ring(n - 1, path[n - 1] + tangent[n - 1] * radii[n - 1] * std::sin(a),
                 radii[n - 1] * std::cos(a), std::sin(a), std::cos(a));
        }
    // A path of four points has 14 rows with its two caps, or 4 when looped.
    const int rows = static_cast<int>(s.positions.size()) / columns;
    // Along the path is v and round it is u; cross(du, dv) points outwards.
    StitchRows(s, 0, rows, columns, loop);
    return s;
}

Surface RoundedBox(const glm::vec3& size, float radius, int arcSteps, float spacing) {
    const glm::vec3 half = size * 0.5f;
    // The size must be at least 0.0002 on each axis, or the clamp's lower bound would exceed its
    // upper one.
    const float r = std::clamp(radius, 1e-4f, std::min({half.x, half.y, half.z}));
    const glm::vec3 inner = half - r;
    // Coordinates along one axis: the rounded ends in even steps of angle, the flat middle in
    // steps of `spacing`.
    auto samples = [&](int axis) {
        std::vector<float> c;
        // A face covers half of each quarter round, 45 degrees, and its neighbour the rest. The
        // tangent places the samples so that they land at even angles once pushed onto the round,
        // from the box edge in to the start of the flat.
        for (int k = 0; k <= arcSteps; ++k)
            c.push_back(-inner[axis] - r * std::tan(0.25f * kPi * (1.0f - float(k) / arcSteps)));
        // A flat of 0.8 with spacing 0.25 gets four steps of 0.2. The cap of 64 wins over
        // `spacing` on very long boxes.
        const int middle =
            std::clamp(static_cast<int>(std::ceil(2.0f * inner[axis] / spacing)), 1, 64);
        for (int k = 1; k < middle; ++k)
            c.push_back(-inner[axis] + 2.0f * inner[axis] * k / middle);
        for (int k = arcSteps; k >= 0; --k)
            c.push_back(inner[axis] + r * std::tan(0.25f * kPi * (1.0f - float(k) / arcSteps)));
        // When the radius takes up the whole half size there is no flat, and both ends of it fall
        // on the same coordinate.
        c.erase(std::unique(c.begin(), c.end()), c.end());
        return c;
    };
    Surface s;
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {1.0f, -1.0f}) {
            // (u, v) ordered so that cross(u, v) points out of this face.
            int u = (axis + 1) % 3, v = (axis + 2) % 3;
            if (sign < 0) std::swap(u, v);
            const std::vector<float> us = samples(u), vs = samples(v);
            const int first = static_cast<int>(s.positions.size());
            for (float cv : vs)
                for (float cu : us) {
                    glm::vec3 onBox(0.0f);
                    onBox[axis] = sign * half[axis];
                    onBox[u] = cu;
                    onBox[v] = cv;
                    // The nearest point of the inner box. On the flat it lies straight below,
                    // giving the face normal; near an edge the direction swings round, and two
                    // faces get the same position and normal where they meet.
                    const glm::vec3 core = glm::clamp(onBox, -inner, inner);
                    const glm::vec3 n = glm::normalize(onBox - core);
                    s.AddVertex(core + n * r, n);
                }
            StitchRows(s, first, static_cast<int>(vs.size()), static_cast<int>(us.size()), false);
        }
    return s;
}

Surface Slab(const std::vector<glm::vec2>& shape, float thickness, float edge, int edgeSteps) {
    Surface s;
    // Points that meet (where rounded corners touch) would leave edges without a direction.
    std::vector<glm::vec2> outline;
    for (const glm::vec2& p : shape)
        if (outline.empty() || glm::distance(p, outline.back()) > 1e-5f) outline.push_back(p);
    while (outline.size() > 1 && glm::distance(outline.front(), outline.back()) <= 1e-5f)
        outline.pop_back();
    const int n = static_cast<int>(outline.size());
    if (n < 3) return s;
    const float half = 0.5f * thickness;
    // A negative `edge` asks for the full round, half the thickness.
    const float e = edge < 0.0f ? half : std::min(edge, half);
    std::vector<glm::vec2> inner(n), out(n);
    for (int i = 0; i < n; ++i) {
        const glm::vec2 before = EdgeNormal(outline[(i + n - 1) % n], outline[i]);
        const glm::vec2 after = EdgeNormal(outline[i], outline[(i + 1) % n]);
        out[i] = Normalized(before + after);
        // Moves the point so that both edges shift in by e: at a right angle the dot product is
        // 0.707, so e = 0.1 moves it 0.141. The floor of 0.5 limits the move to 2e at sharp
        // points.
        inner[i] = outline[i] - out[i] * (e / std::max(glm::dot(out[i], before), 0.5f));
    }
    // The lower quarter round, the straight side, the upper quarter round.
    const int rows = 2 * edgeSteps + 2;
    for (int k = 0; k < rows; ++k) {
        const bool upper = k > edgeSteps;
        // With four edge steps, rows 0 to 4 go from -90 to 0 degrees and rows 5 to 9 from 0 to 90.
        // Rows 4 and 5 share the angle but not the height, and the straight side lies between
        // them. `edgeSteps` must be at least 1.
        const float a = 0.5f * kPi * (static_cast<float>(k - (upper ? 1 : 0)) / edgeSteps - 1.0f);
        const float centre = upper ? half - e : e - half;
        for (int i = 0; i <= n; ++i) {
            const int w = i % n;
            s.AddVertex(glm::vec3(inner[w] + out[w] * e * std::cos(a), centre + e * std::sin(a)),
                        glm::vec3(out[w] * std::cos(a), std::sin(a)));
        }
    }
    StitchRows(s, 0, rows, n + 1, false);
    // The caps get vertices of their own with flat normals. They are inset points in the outline's
    // order, so triangles cut from the outline fit them; the lower cap swaps two corners to face
    // down.
    for (float side : {1.0f, -1.0f}) {
        const int first = static_cast<int>(s.positions.size());
        for (const glm::vec2& p : inner)
            s.AddVertex(glm::vec3(p, side * half), glm::vec3(0, 0, side));
        // Cut up the outline itself: the inset copy can fold where a notch is sharp.
        for (const glm::ivec3& t : EarClip(outline)) {
            if (side > 0)
                s.triangles.insert(s.triangles.end(), {first + t.x, first + t.y, first + t.z});
            else
                s.triangles.insert(s.triangles.end(), {first + t.x, first + t.z, first + t.y});
        }
    }
    return s;
}

MeshData Painted(const Surface& surface, const Paint& paint) {
    MeshData m;
    // The pattern follows `local` but the normal is the current one, so the light keeps its
    // direction when a part is turned. Paint after placing, not before.
    for (std::size_t i = 0; i < surface.positions.size(); ++i)
        m.AddVertex(surface.positions[i], paint(surface.local[i], surface.normals[i]));
    m.triangles = surface.triangles;
    return m;
}

MeshData Outline(const Surface& surface, float width, const glm::vec3& colour,
                 const glm::mat3& otherPose) {
    // From the table camera the top of a part is in view, and a rim pushed out of it would
    // cover it.
    const glm::vec3 view = glm::normalize(kTableView);
    // Only what faces well away: seen from aside, the side turned to the camera is not
    // covered by the rim, at the cost of a slightly thinner rim round big round parts.
    constexpr float kFacingAway = -0.2f;
    MeshData m;
    const engine::Color32 c = ToColor32(colour);
    // -1 means not copied yet; only vertices of kept triangles enter the mesh, once each.
    std::vector<int> remap(surface.positions.size(), -1);
    for (std::size_t t = 0; t + 2 < surface.triangles.size(); t += 3) {
        const int a = surface.triangles[t], b = surface.triangles[t + 1],
                  d = surface.triangles[t + 2];
        // By the normals, not the winding: a sliver folded over in a sharp notch must not
        // be taken for a back face and cover the front.
        const glm::vec3 facing = surface.normals[a] + surface.normals[b] + surface.normals[d];
        // Scaling the limit by the length avoids normalising. A face pointing straight down scores
        // about -0.37 and is kept; one pointing sideways scores 0 and is dropped. `otherPose` must
        // be a pure turn, as the same length serves both tests.
        const float len = glm::length(facing);
        if (len < 1e-6f || glm::dot(facing, view) > kFacingAway * len ||
            glm::dot(otherPose * facing, view) > kFacingAway * len)
            continue;
        for (int i : {a, b, d}) {
            if (remap[i] < 0)
                remap[i] = m.AddVertex(surface.positions[i] + surface.normals[i] * width, c);
            m.triangles.push_back(remap[i]);
        }
    }
    return m;
}

}  // namespace assetgen
