/*
 * Builds a cat's head from flat polygons and ellipses merged into one mesh, writes that mesh as an
 * asset and returns a scene node that shows it and carries a HeadPeek component. Paired features
 * come from one description mirrored by a side factor of -1 and 1.
 */
#include "peeking_cat.h"

#include <algorithm>
#include <vector>

#include "mesh_data.h"
#include "mesh_shapes.h"
#include "salon_backdrop.h"
#include "shading.h"

namespace assetgen {
namespace {

// A flat convex shape from corners in either turning order, fanned from their middle.
MeshData Flat(const glm::vec3& at, std::vector<glm::vec2> corners, const Paint& paint) {
    glm::vec2 middle(0.0f);
    for (const glm::vec2& c : corners) middle += c / static_cast<float>(corners.size());
    const glm::vec2 a = corners[1] - corners[0], b = corners[2] - corners[0];
    // A negative cross product means clockwise, so the corners are turned round to
    // counterclockwise. Mirrored parts need this: the outer ear gives +0.0184 for side 1 and
    // -0.0184 for side -1.
    if (a.x * b.y - a.y * b.x < 0.0f) std::reverse(corners.begin(), corners.end());
    for (glm::vec2& c : corners) c -= middle;
    return Polygon(at + glm::vec3(middle, 0.0f), corners, paint);
}

// Drawn around its chin, facing the salon; 0.34 tall to the ear tips.
MeshData CatMesh() {
    const glm::vec3 fur = Rgb(250, 170, 90), inner = Rgb(255, 170, 185), dark = Rgb(60, 45, 40);
    // The face ellipse reaches 0.13 down from here, which puts the chin at y = 0.
    const glm::vec3 head(0.0f, 0.13f, 0.0f);
    MeshData m;
    for (float side : {-1.0f, 1.0f}) {
        const glm::vec2 tip(side * 0.1f, 0.21f);
        m.Append(Flat(head, {{side * 0.14f, 0.03f}, tip, {side * 0.02f, 0.11f}}, Solid(fur)));
        // Pieces are stacked in small z steps, as overlapping coplanar ones would flicker through
        // each other.
        m.Append(Flat(head + glm::vec3(0, 0, 0.002f),
                      {{side * 0.115f, 0.06f}, tip * 0.9f, {side * 0.045f, 0.1f}}, Solid(inner)));
    }
    m.Append(FlatEllipse(head + glm::vec3(0, 0, 0.004f), {0.16f, 0.13f}, Solid(fur)));
    m.Append(FlatEllipse(head + glm::vec3(0, -0.05f, 0.006f), {0.07f, 0.05f},
                         Solid(Rgb(255, 240, 225))));
    for (float side : {-1.0f, 1.0f}) {
        const glm::vec3 eye = head + glm::vec3(side * 0.06f, 0.02f, 0.008f);
        m.Append(FlatEllipse(eye, {0.026f, 0.034f}, Unshaded(dark)));
        m.Append(FlatEllipse(eye + glm::vec3(0.008f, 0.012f, 0.001f), {0.009f, 0.009f},
                             Unshaded(glm::vec3(1.0f))));
        // tilt counts twice, in the start height and in the slope, so the two whiskers on a side
        // spread apart outwards.
        for (float tilt : {-0.012f, 0.012f})
            m.Append(Flat(head + glm::vec3(side * 0.09f, -0.04f + tilt, 0.008f),
                          {{0.0f, -0.002f},
                           {side * 0.09f, tilt - 0.002f},
                           {side * 0.09f, tilt + 0.002f},
                           {0.0f, 0.002f}},
                          Unshaded(dark)));
    }
    m.Append(Flat(head + glm::vec3(0, -0.025f, 0.01f),
                  {{-0.018f, 0.01f}, {0.018f, 0.01f}, {0.0f, -0.01f}}, Solid(inner)));
    return m;
}

}  // namespace

// The origin sits 0.35 below the window's bottom and the ear tips 0.34 above the origin, which
// leaves 0.01 to spare; a taller cat would show at rest.
SceneNode BuildPeekingCat(AssetWriter& out) {
    // Just behind the wall below the sill, hidden by it until it peeks.
    SceneNode cat("PeekingCat", {kWindowLeft + 0.5f, kWindowBottom - 0.35f, kWallZ - 0.15f});
    cat.Mesh(WriteMeshAsset(out, "Salon/PeekingCat", CatMesh()), "Materials/VertexColorOpaque");
    cat.Component("HeadPeek", {{"Delta", 0.3}});
    return cat;
}

}  // namespace assetgen
