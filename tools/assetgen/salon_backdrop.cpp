/*
 * Builds the salon's fixed scenery and the customer's chair from simple shapes. Each mesh function
 * returns geometry coloured through Paint functions, WriteMeshAsset stores it, and Prop wraps the
 * resulting name in a scene node with the shared opaque material. The viewer is on the +z side of
 * the wall, so flat pieces are stacked by small steps in z to keep a fixed front-to-back order.
 * Wall, window, floor and mirrors take their places from the shared constants in the header.
 */
#include "salon_backdrop.h"

#include <cmath>

#include "materials.h"
#include "mesh_shapes.h"

namespace assetgen {
namespace {

MeshData WallMesh() {
    const Paint wall = [](const glm::vec3& p, const glm::vec3&) {
        // Soft vertical stripes over a mint gradient, a darker wainscot below.
        const float stripe = 0.5f + 0.5f * std::cos(p.x * 5.0f);
        glm::vec3 c = glm::mix(Rgb(196, 236, 222), Rgb(236, 250, 244),
                               std::clamp((p.y - 1.0f) / 3.0f, 0.0f, 1.0f));
        c = glm::mix(c, c * 1.04f, stripe);
        // The wainscot darkens to 0.9 of its colour at y = 0 and stays there further down. Its
        // upper edge at 1.05 lies behind the rail, which spans 1.04 to 1.12.
        if (p.y < 1.05f) c = Rgb(250, 190, 170) * (0.9f + 0.1f * std::clamp(p.y, 0.0f, 1.0f));
        // The stripe can brighten the pale upper wall by 4 percent, so the colour is capped before
        // it is converted.
        return ToColor32(glm::min(c, glm::vec3(1.0f)));
    };
    // Four pieces around the window opening, in cells of a quarter unit.
    MeshData m;
    auto piece = [&](float x0, float x1, float y0, float y1) {
        // The cast drops fractions, so the borders are kept on multiples of a quarter. The window
        // is 1.75 wide and gives exactly 7 cells, the part left of it 28. A border off that grid
        // would stretch the cells.
        m.Append(GridPanel({(x0 + x1) * 0.5f, (y0 + y1) * 0.5f, kWallZ}, {x1 - x0, 0, 0},
                           {0, y1 - y0, 0}, static_cast<int>((x1 - x0) * 4.0f),
                           static_cast<int>((y1 - y0) * 4.0f), wall));
    };
    piece(kSalonLeft, kWindowLeft, -1.0f, 5.0f);
    piece(kWindowRight, kSalonRight, -1.0f, 5.0f);
    piece(kWindowLeft, kWindowRight, -1.0f, kWindowBottom);
    piece(kWindowLeft, kWindowRight, kWindowTop, 5.0f);
    // A white rail on top of the wainscot.
    m.Append(GridPanel({(kSalonLeft + kSalonRight) * 0.5f, 1.08f, kWallZ + 0.02f},
                       {kSalonRight - kSalonLeft, 0, 0}, {0, 0.08f, 0}, 1, 1,
                       Solid(Rgb(255, 250, 245))));
    return m;
}

MeshData WindowFrameMesh() {
    const Paint white = Solid(Rgb(255, 252, 248));
    const float z = kWallZ + 0.03f, w = kWindowRight - kWindowLeft, h = kWindowTop - kWindowBottom;
    const float cx = (kWindowLeft + kWindowRight) * 0.5f, cy = (kWindowBottom + kWindowTop) * 0.5f;
    MeshData m = RoundedRect({cx, kWindowTop + 0.04f, z}, {w + 0.2f, 0.1f}, 0.03f, white);
    m.Append(
        RoundedRect({cx, kWindowBottom - 0.05f, z}, {w + 0.34f, 0.12f}, 0.03f, white));  // the sill
    // The middle bar is thinner than the two sides. Comparing floats for equality works here
    // because the list holds a copy of cx itself. The bars stand 0.005 in front of the lintel and
    // sill they overlap.
    for (float x : {kWindowLeft - 0.05f, cx, kWindowRight + 0.05f})
        m.Append(
            RoundedRect({x, cy, z + 0.005f}, {x == cx ? 0.06f : 0.1f, h + 0.1f}, 0.02f, white));
    m.Append(RoundedRect({cx, cy + 0.15f, z + 0.005f}, {w, 0.05f}, 0.02f, white));
    return m;
}

MeshData FloorMesh() {
    MeshData m;
    const float tile = 0.6f;
    // Rounding outwards covers the full width with whole tiles: columns -19 to 31 reach from -11.4
    // to 19.2. The eight rows run from the wall at z = -2.6 to 2.2.
    for (int x = static_cast<int>(std::floor(kSalonLeft / tile));
         x < static_cast<int>(std::ceil(kSalonRight / tile)); ++x)
        for (int z = 0; z < 8; ++z) {
            // The remainder of a negative odd number is -1, so testing for 0 keeps the chequer
            // regular across x = 0, where testing for 1 would not.
            const bool light = (x + z) % 2 == 0;
            const glm::vec3 c = light ? Rgb(255, 246, 236) : Rgb(250, 200, 206);
            // The second edge runs towards -z so that the cross product of the two edges points
            // up, just as the wall's edges give a normal towards the viewer. The floor lies at
            // -0.3, above the wall's lower end at -1, which leaves no gap between them.
            m.Append(GridPanel({(x + 0.5f) * tile, -0.3f, kWallZ + (z + 0.5f) * tile}, {tile, 0, 0},
                               {0, 0, -tile}, 1, 1, Solid(c)));
        }
    return m;
}

// The view stops at x = 0 and, along the tools table, on the paint and decorations pages;
// there a mirror frames the customer's head too, a row of them as in a real salon.
constexpr float kMirrorXs[] = {0.0f, 8.0f, 12.0f};

MeshData MirrorMesh(float x) {
    // Seen from the chair's distance it frames the customer's head.
    const glm::vec3 centre(x, 2.4f, kWallZ + 0.05f);
    const float radius = 1.65f;
    MeshData m = FlatEllipse(centre, {radius, radius}, Solid(Rgb(200, 232, 246)), 0, 360, 72);
    // The glint, the gold ring and the studs lie 0.01, 0.02 and 0.03 in front of the glass; equal
    // depths would flicker.
    m.Append(ArcBand(centre + glm::vec3(-0.55f, 0.55f, 0.01f), {0.9f, 0.9f}, 0.12f, 100, 150,
                     Unshaded(Rgb(240, 252, 255)), true));
    m.Append(ArcBand(centre + glm::vec3(0, 0, 0.02f), {radius + 0.07f, radius + 0.07f}, 0.26f, 0,
                     360, Solid(Rgb(255, 196, 80)), false, 96));
    for (int i = 0; i < 16; ++i) {
        // Sixteen studs stand 22.5 degrees apart on the ring's radius of 1.72, starting at the
        // right.
        const float a = 6.2831853f * static_cast<float>(i) / 16.0f;
        const glm::vec3 at = centre + glm::vec3(std::cos(a), std::sin(a), 0.0f) * (radius + 0.07f) +
                             glm::vec3(0, 0, 0.03f);
        m.Append(FlatEllipse(at, {0.09f, 0.09f}, Solid(Rgb(255, 120, 150))));
    }
    return m;
}

MeshData ShelfMesh(float x) {
    const glm::vec3 bottles[] = {Rgb(255, 120, 160), Rgb(120, 200, 255), Rgb(255, 210, 90),
                                 Rgb(150, 230, 150)};
    MeshData m;
    for (int level = 0; level < 2; ++level) {
        const float y = 1.7f + 0.8f * level;
        m.Append(
            RoundedRect({x, y, kWallZ + 0.05f}, {1.3f, 0.08f}, 0.03f, Solid(Rgb(214, 160, 120))));
        for (int b = 0; b < 4; ++b) {
            // Heights cycle through 0.28, 0.38 and 0.48, shifted by one on the upper board. The
            // tallest bottle with its cap ends 0.6 above its board's centre, clear of the next
            // board 0.8 higher.
            const float h = 0.28f + 0.1f * ((b + level) % 3);
            // Half the board's thickness plus half the bottle's height puts the bottle's bottom
            // exactly on the board.
            const glm::vec3 at(x - 0.45f + 0.3f * b, y + 0.04f + h * 0.5f, kWallZ + 0.08f);
            const glm::vec3 colour = bottles[(b + 2 * level) % 4];
            m.Append(RoundedRect(at, {0.2f, h}, 0.07f, Solid(colour)));
            m.Append(RoundedRect(at + glm::vec3(0, h * 0.5f + 0.04f, 0), {0.08f, 0.08f}, 0.02f,
                                 Solid(colour * 0.75f)));
            m.Append(RoundedRect(at + glm::vec3(-0.04f, 0.03f, 0.01f), {0.04f, h * 0.5f}, 0.02f,
                                 Unshaded(glm::min(colour * 1.25f, glm::vec3(1.0f)))));
        }
    }
    return m;
}

// Back, seat and armrests on a post that stands on a round foot on the floor.
MeshData ChairMesh() {
    const glm::vec3 red = Rgb(236, 92, 112), metal = Rgb(200, 206, 216);
    const Paint rim = Unshaded(red * 0.45f);
    // The outline is a dark shape slightly larger than the red one and 0.01 behind it, which
    // leaves a border of 0.03 on each side. The seat and armrests below use the same trick, so
    // resizing one shape of a pair means resizing the other.
    MeshData m = RoundedRect({0.0f, 1.22f, -0.95f}, {1.86f, 1.5f}, 0.32f, rim);
    m.Append(RoundedRect({0.0f, 1.22f, -0.94f}, {1.8f, 1.44f}, 0.29f, Solid(red)));
    m.Append(RoundedRect({0.0f, 1.28f, -0.93f}, {1.4f, 1.1f}, 0.24f, Solid(red * 1.06f)));
    m.Append(RoundedRect({0.0f, 0.58f, -0.55f}, {1.3f, 0.22f}, 0.1f, rim));
    m.Append(RoundedRect({0.0f, 0.58f, -0.54f}, {1.26f, 0.18f}, 0.08f, Solid(red * 0.92f)));
    for (float side : {-1.0f, 1.0f}) {
        m.Append(RoundedRect({side * 0.68f, 0.66f, -0.5f}, {0.1f, 0.16f}, 0.04f, Solid(metal)));
        m.Append(RoundedRect({side * 0.68f, 0.74f, -0.45f}, {0.38f, 0.14f}, 0.07f, rim));
        m.Append(RoundedRect({side * 0.68f, 0.74f, -0.44f}, {0.35f, 0.11f}, 0.055f, Solid(red)));
    }
    // The post reaches from the foot on the floor up under the seat.
    m.Append(Cylinder({0.0f, -0.28f, -0.6f}, 0.8f, 0.075f, Solid(metal)));
    m.Append(Cylinder({0.0f, 0.36f, -0.6f}, 0.14f, 0.12f, Solid(metal * 0.9f)));
    m.Append(Ellipsoid({0.0f, -0.28f, -0.6f}, {0.5f, 0.05f, 0.32f}, 6, 32, Solid(metal * 0.95f)));
    return m;
}

SceneNode Prop(const std::string& name, const std::string& mesh) {
    SceneNode node(name);
    node.Mesh(mesh, kOpaqueMaterial);
    return node;
}

}  // namespace

SceneNode BuildSalonBackdrop(AssetWriter& out) {
    SceneNode backdrop("SalonBackdrop");
    backdrop.Add(Prop("Wall", WriteMeshAsset(out, "Salon/Wall", WallMesh())));
    backdrop.Add(Prop("Floor", WriteMeshAsset(out, "Salon/Floor", FloorMesh())));
    MeshData mirrors;
    // The mirrors are merged into one mesh under a single node, as are the two shelves below.
    for (float x : kMirrorXs) mirrors.Append(MirrorMesh(x));
    backdrop.Add(Prop("MirrorFrame", WriteMeshAsset(out, "Salon/MirrorFrame", mirrors)));
    backdrop.Add(Prop("WindowFrame", WriteMeshAsset(out, "Salon/WindowFrame", WindowFrameMesh())));
    MeshData shelves = ShelfMesh(2.6f);
    shelves.Append(ShelfMesh(14.6f));
    backdrop.Add(Prop("Shelves", WriteMeshAsset(out, "Salon/Shelves", shelves)));
    return backdrop;
}

SceneNode BuildSalonChair(AssetWriter& out) {
    return Prop("SalonChair", WriteMeshAsset(out, "Salon/SalonChair", ChairMesh()));
}

}  // namespace assetgen
