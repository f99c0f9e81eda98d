/*
 * Builds the front and back panels of the decoration box from one shared rounded slab. Panel lifts
 * the slab by half its height so that it stands on y = 0, and tints it by its normals. The front
 * then gets flat trimmings laid just before its face.
 */
#include "accessory_box_model.h"

#include <cmath>

#include "mesh_shapes.h"
#include "shading.h"
#include "solid_shapes.h"

namespace assetgen {
namespace {

constexpr float kPanelDepth = 0.04f;
constexpr float kCorner = 0.02f;

MeshData Panel(float width, float height, const glm::vec3& colour) {
    return Painted(RoundedBox({width, height, kPanelDepth}, kCorner, 4, 0.05f)
                       .Transform(Placement({0.0f, 0.5f * height, 0.0f})),
                   [colour](const glm::vec3&, const glm::vec3& n) {
                       return Lit(colour, n + glm::vec3(0.0f, 0.3f, 0.9f));
                   });
}

}  // namespace

MeshData AccessoryBoxFront(float width) {
    // The small extra depth keeps the trimmings from coinciding with the panel's face.
    const float h = kAccessoryBoxFrontHeight, front = 0.5f * kPanelDepth + 0.001f;
    MeshData m = Panel(width, h, Rgb(255, 140, 185));
    // A golden rim along the top and polka dots, the toy chest's own.
    m.Append(RoundedRect({0.0f, h - 0.012f, front}, {width - 0.02f, 0.016f}, 0.008f,
                         Solid(Rgb(255, 215, 90))));
    // One dot per full 0.12 of width, centred: a width of 0.65 gives five, from x = -0.24 to 0.24.
    const int dots = static_cast<int>(width / 0.12f);
    for (int i = 0; i < dots; ++i) {
        const float x = (static_cast<float>(i) - 0.5f * static_cast<float>(dots - 1)) * 0.12f;
        const float y = i % 2 ? 0.035f : 0.065f;
        m.Append(FlatEllipse({x, y, front}, glm::vec2(0.014f), Solid(Rgb(255, 250, 250))));
    }
    // One step nearer, as an odd count puts a dot behind the star.
    m.Append(Polygon({0.0f, 0.05f, front + 0.001f}, StarOutline(0.035f, 0.016f, 5),
                     Solid(Rgb(255, 215, 90))));
    return m;
}

MeshData AccessoryBoxBack(float width) {
    return Panel(width, kAccessoryBoxBackHeight, Rgb(235, 125, 175));
}

}  // namespace assetgen
