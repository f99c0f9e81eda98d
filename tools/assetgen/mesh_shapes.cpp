/*
 * Builds simple meshes by sampling a curve or surface, asking the paint function for a colour at
 * each point, and joining the points with triangles. The normals serve only as input to the paint
 * function and are not stored in the mesh. Most shapes leave the winding to AddFacing, which needs
 * its vertices to be in the mesh already. Flat shapes are fans around vertex 0 or strips and
 * grids, so the index arithmetic depends on the order in which the vertices were added.
 */
#include "mesh_shapes.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

constexpr float kPi = 3.14159265f;

float Radians(float degrees) {
    return degrees * kPi / 180.0f;
}

// Adds the triangle wound so that it faces `outward`.
void AddFacing(MeshData& m, int a, int b, int c, const glm::vec3& outward) {
    // The cross product points to the side from which a, b, c run counter-clockwise. If that is
    // away from `outward`, swapping b and c turns the triangle over. Callers can therefore list
    // corners in either order, and arcs may run backwards.
    const glm::vec3 n = glm::cross(m.vertices[b] - m.vertices[a], m.vertices[c] - m.vertices[a]);
    if (glm::dot(n, outward) >= 0.0f)
        m.AddTriangle(a, b, c);
    else
        m.AddTriangle(a, c, b);
}

// A flat point at offset (dx, dy) of a shape with half-extents `radii` looks like a dome.
glm::vec3 DomeNormal(float dx, float dy, const glm::vec2& radii) {
    // The floor keeps a shape with no width or height from dividing by zero. A rim point at x = 1,
    // y = 0 gives (0.8, 0, 1) before normalizing, a tilt of about 39 degrees from +z; the centre
    // faces straight ahead.
    const float x = dx / std::max(radii.x, 1e-4f);
    const float y = dy / std::max(radii.y, 1e-4f);
    return glm::normalize(glm::vec3(x * 0.8f, y * 0.8f, 1.0f));
}

}  // namespace

MeshData Ellipsoid(const glm::vec3& centre, const glm::vec3& radii, int rings, int segments,
                   const Paint& paint) {
    MeshData m;
    for (int i = 0; i <= rings; ++i) {
        const float theta = kPi * static_cast<float>(i) / static_cast<float>(rings);
        // The last column repeats the first at 360 degrees, so the quads need no wrap-around. Each
        // ring therefore holds segments + 1 vertices, also at the poles, where they all coincide.
        for (int j = 0; j <= segments; ++j) {
            const float phi = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(segments);
            const glm::vec3 unit(std::sin(theta) * std::sin(phi), std::cos(theta),
                                 std::sin(theta) * std::cos(phi));
            const glm::vec3 p = centre + unit * radii;
            // Dividing by the radii gives the true surface normal, which differs from the
            // direction to the point unless all radii are equal. With radii (2, 1, 1), the unit
            // direction (0.71, 0.71, 0) gives about (0.45, 0.89, 0). No radius may be zero.
            const glm::vec3 n = glm::normalize(unit / radii);
            m.AddVertex(p, paint(p, n));
        }
    }
    const int row = segments + 1;
    for (int i = 0; i < rings; ++i) {
        for (int j = 0; j < segments; ++j) {
            const int a = i * row + j, b = a + 1, c = a + row, d = c + 1;
            const glm::vec3 out = (m.vertices[a] + m.vertices[d]) * 0.5f - centre;
            // At the top pole a and b are the same point, and at the bottom pole c and d are, so
            // one triangle of each quad there would have no area and is left out. With 8 rings and
            // 12 segments this leaves 168 triangles.
            if (i > 0) AddFacing(m, a, c, b, out);
            if (i + 1 < rings) AddFacing(m, b, c, d, out);
        }
    }
    return m;
}

MeshData FlatEllipse(const glm::vec3& centre, const glm::vec2& radii, const Paint& paint,
                     float fromDegrees, float toDegrees, int segments) {
    MeshData m;
    m.AddVertex(centre, paint(centre, glm::vec3(0, 0, 1)));
    for (int j = 0; j <= segments; ++j) {
        // Both end angles get a vertex. For a full ellipse the last rim point lies on the first,
        // which closes the fan without an index wrap; the default 40 segments are 9 degrees each.
        const float a =
            Radians(fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(j) / segments);
        const float dx = std::cos(a) * radii.x, dy = std::sin(a) * radii.y;
        const glm::vec3 p = centre + glm::vec3(dx, dy, 0.0f);
        m.AddVertex(p, paint(p, DomeNormal(dx, dy, radii)));
    }
    for (int j = 0; j < segments; ++j) AddFacing(m, 0, j + 1, j + 2, glm::vec3(0, 0, 1));
    return m;
}

MeshData ArcBand(const glm::vec3& centre, const glm::vec2& radii, float thickness,
                 float fromDegrees, float toDegrees, const Paint& paint, bool taper, int segments) {
    MeshData m;
    for (int j = 0; j <= segments; ++j) {
        const float f = static_cast<float>(j) / segments;
        const float a = Radians(fromDegrees + (toDegrees - fromDegrees) * f);
        // Half the width at this step. With taper it goes from 15% at the ends to the full width
        // in the middle: a thickness of 0.1 gives 0.0075 at f = 0 and 0.05 at f = 0.5. The max()
        // is needed because the float kPi is slightly above pi, so the sine at f = 1 can fall just
        // below zero and its square root would be NaN.
        const float half =
            0.5f * thickness *
            (taper ? std::sqrt(std::max(0.0f, std::sin(kPi * f))) * 0.85f + 0.15f : 1.0f);
        const glm::vec2 dir(std::cos(a), std::sin(a));
        for (float side : {-1.0f, 1.0f}) {
            const glm::vec3 p = centre + glm::vec3(dir.x * (radii.x + side * half),
                                                   dir.y * (radii.y + side * half), 0.0f);
            // The two edges lean away from each other, so the band is shaded like a rounded cord.
            const glm::vec3 n = glm::normalize(glm::vec3(dir * side * 0.6f, 1.0f));
            m.AddVertex(p, paint(p, n));
        }
    }
    for (int j = 0; j < segments; ++j) {
        // Even indices are the inner edge and odd ones the outer, two vertices per step, so a to a
        // + 3 are the corners of one quad.
        const int a = 2 * j;
        AddFacing(m, a, a + 1, a + 2, glm::vec3(0, 0, 1));
        AddFacing(m, a + 1, a + 3, a + 2, glm::vec3(0, 0, 1));
    }
    return m;
}

MeshData Polygon(const glm::vec3& centre, const std::vector<glm::vec2>& outline,
                 const Paint& paint) {
    MeshData m;
    // Becomes the largest |x| and |y| of the outline, so the dome shading spans the whole shape;
    // the tiny start value avoids a zero extent.
    glm::vec2 extent(1e-4f);
    for (const glm::vec2& p : outline) extent = glm::max(extent, glm::abs(p));
    m.AddVertex(centre, paint(centre, glm::vec3(0, 0, 1)));
    for (const glm::vec2& d : outline) {
        const glm::vec3 p = centre + glm::vec3(d, 0.0f);
        m.AddVertex(p, paint(p, DomeNormal(d.x, d.y, extent)));
    }
    const int n = static_cast<int>(outline.size());
    // Outline point j is vertex j + 1, as the centre is vertex 0. The remainder closes the fan:
    // with 5 points the last triangle is 0, 5, 1.
    for (int j = 0; j < n; ++j) AddFacing(m, 0, j + 1, (j + 1) % n + 1, glm::vec3(0, 0, 1));
    return m;
}

std::vector<glm::vec2> StarOutline(float outer, float inner, int points) {
    std::vector<glm::vec2> outline;
    for (int i = 0; i < 2 * points; ++i) {
        // Tips and notches alternate, 180 / points degrees apart: a five-pointed star has 10
        // points at 36 degree steps, starting at 90.
        const float a = 0.5f * kPi + kPi * static_cast<float>(i) / points;
        const float r = i % 2 == 0 ? outer : inner;
        outline.push_back(r * glm::vec2(std::cos(a), std::sin(a)));
    }
    return outline;
}

std::vector<glm::vec2> HeartOutline(float size, int segments) {
    std::vector<glm::vec2> outline;
    // The curve below spans x from -16 to 16, so dividing by 32 makes the heart `size` wide.
    const float scale = size / 32.0f;
    for (int i = 0; i < segments; ++i) {
        const float t = 2.0f * kPi * static_cast<float>(i) / segments;
        const float x = 16.0f * std::pow(std::sin(t), 3.0f);
        const float y =
            13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
        // Raising the curve by 2 roughly centres it: the tip moves from -17 to -15 and the lobes
        // from about 12 to 14. The notch ends up at 7, above the origin from which the shape is
        // fanned.
        outline.push_back(scale * glm::vec2(x, y + 2.0f));
    }
    // The curve runs clockwise; fans want counter-clockwise outlines.
    return {outline.rbegin(), outline.rend()};
}

MeshData Cylinder(const glm::vec3& base, float height, float radius, const Paint& paint,
                  int segments) {
    MeshData m;
    for (int j = 0; j <= segments; ++j) {
        const float phi = 2.0f * kPi * static_cast<float>(j) / segments;
        const glm::vec3 n(std::sin(phi), 0.0f, std::cos(phi));
        for (float h : {0.0f, height}) {
            const glm::vec3 p = base + n * radius + glm::vec3(0, h, 0);
            m.AddVertex(p, paint(p, n));
        }
    }
    for (int j = 0; j < segments; ++j) {
        const int a = 2 * j;
        // The side wall alone is built, without caps. Each quad takes the horizontal direction of
        // its first bottom vertex as its outside.
        const glm::vec3 out = m.vertices[a] - base;
        AddFacing(m, a, a + 2, a + 1, glm::vec3(out.x, 0, out.z));
        AddFacing(m, a + 1, a + 2, a + 3, glm::vec3(out.x, 0, out.z));
    }
    return m;
}

MeshData RoundedRect(const glm::vec3& centre, const glm::vec2& size, float radius,
                     const Paint& paint, int cornerSegments) {
    MeshData m;
    const glm::vec2 half = size * 0.5f;
    // Limited to half the shorter side so that the corner arcs cannot overlap: a 2 by 1 rectangle
    // with radius 0.8 gets 0.5 and becomes a pill.
    const float r = std::min({radius, half.x, half.y});
    m.AddVertex(centre, paint(centre, glm::vec3(0, 0, 1)));
    // Centres of the corner arcs, counter-clockwise from the top right. Corner c sweeps the
    // quarter turn from c * 90 degrees, so this order must match the angles below; the straight
    // sides appear where one arc's last point joins the next arc's first.
    const glm::vec2 corners[4] = {{half.x - r, half.y - r},
                                  {-half.x + r, half.y - r},
                                  {-half.x + r, -half.y + r},
                                  {half.x - r, -half.y + r}};
    for (int c = 0; c < 4; ++c) {
        for (int j = 0; j <= cornerSegments; ++j) {
            const float a =
                0.5f * kPi * (static_cast<float>(c) + static_cast<float>(j) / cornerSegments);
            const glm::vec2 d = corners[c] + r * glm::vec2(std::cos(a), std::sin(a));
            const glm::vec3 p = centre + glm::vec3(d, 0.0f);
            // The enlarged extents make the dome flatter than on the other shapes.
            m.AddVertex(p, paint(p, DomeNormal(d.x, d.y, half * 1.4f)));
        }
    }
    const int rim = static_cast<int>(m.vertices.size()) - 1;
    // Rim vertices are numbered from 1. With 8 corner segments there are 36, and j = 36 wraps back
    // to vertex 1.
    for (int j = 1; j <= rim; ++j) AddFacing(m, 0, j, j % rim + 1, glm::vec3(0, 0, 1));
    return m;
}

MeshData GridPanel(const glm::vec3& centre, const glm::vec3& across, const glm::vec3& up,
                   int columns, int rows, const Paint& paint) {
    MeshData m;
    // The edge vectors must not be parallel, or the cross product is zero and has no direction.
    const glm::vec3 normal = glm::normalize(glm::cross(across, up));
    for (int y = 0; y <= rows; ++y)
        for (int x = 0; x <= columns; ++x) {
            const glm::vec3 p = centre + across * (static_cast<float>(x) / columns - 0.5f) +
                                up * (static_cast<float>(y) / rows - 0.5f);
            m.AddVertex(p, paint(p, normal));
        }
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x) {
            // Rows hold columns + 1 vertices and go up along `up`; a and b are the cell's lower
            // corners, c and d the upper ones.
            const int a = y * (columns + 1) + x, b = a + 1, c = a + columns + 1, d = c + 1;
            AddFacing(m, a, b, d, normal);
            AddFacing(m, a, d, c, normal);
        }
    return m;
}

MeshData TexturedQuad(const glm::vec3& centre, const glm::vec2& size) {
    MeshData m;
    const engine::Color32 white{255, 255, 255, 255};
    const glm::vec2 h = size * 0.5f;
    m.AddVertex(centre + glm::vec3(-h.x, -h.y, 0.0f), white);
    m.AddVertex(centre + glm::vec3(h.x, -h.y, 0.0f), white);
    m.AddVertex(centre + glm::vec3(h.x, h.y, 0.0f), white);
    m.AddVertex(centre + glm::vec3(-h.x, h.y, 0.0f), white);
    m.uv = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
    // The corners were added counter-clockwise from the lower left, in step with the coordinates,
    // so the winding is right without AddFacing.
    m.AddTriangle(0, 1, 2);
    m.AddTriangle(0, 2, 3);
    return m;
}

}  // namespace assetgen
