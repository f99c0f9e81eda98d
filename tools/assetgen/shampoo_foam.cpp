/*
 * Paints a bubbly foam picture and writes it with what a foam blob needs: a transparent material,
 * two scale clips, a small quad mesh and a scene template that ties them together. The pieces
 * refer to one another by path without file extension, so a path changed in one place must change
 * in the others. WriteShampooFoam drives the order; the helpers above it return data or write the
 * texture with its material.
 */
#include "shampoo_foam.h"

#include <cmath>

#include "materials.h"
#include "mesh_data.h"
#include "noise.h"
#include "raster.h"
#include "scene_node.h"

namespace assetgen {
namespace {

constexpr int kFoamTexture = 64;
constexpr float kHalfSize = 0.08f;

// A cluster of bubbles, each lighter in the middle with a glint.
void WriteFoamTexture(AssetWriter& out) {
    Raster foam(kFoamTexture, kFoamTexture);
    Stroke stroke(kFoamTexture, kFoamTexture);
    for (int i = 0; i < 9; ++i) {
        const float angle = 6.2831853f * Hash01(i, 41);
        // The first bubble sits in the centre and the others ring it, smaller the further out they
        // are. For a hash within 0..1 the reach runs from 8 to 20 and the radius from 10.8 to 6,
        // so a bubble ends at most 26 from the centre, inside the half width of 32.
        const float reach = i == 0 ? 0.0f : 8.0f + 12.0f * Hash01(i, 42);
        const float x = 32.0f + reach * std::cos(angle), y = 32.0f + reach * std::sin(angle);
        const float r = 14.0f - reach * 0.4f;
        // One stroke is reused for body, middle and glint; without clearing, the earlier dab would
        // be composited again with the next.
        stroke.Clear();
        stroke.Dab(x, y, r, 0.86f);
        foam.Composite(stroke, 0.95f);
        stroke.Clear();
        stroke.Dab(x + 0.1f * r, y - 0.1f * r, r * 0.65f, 0.98f);
        foam.Composite(stroke, 0.7f);
        stroke.Clear();
        stroke.Dab(x - 0.4f * r, y + 0.4f * r, r * 0.18f, 1.0f);
        foam.Composite(stroke, 0.9f);
    }
    std::vector<engine::Color32> pixels(kFoamTexture * kFoamTexture);
    Blit(foam, pixels, kFoamTexture, 0, 0);
    out.Png("Hair/Textures/ShampooFoam.png", kFoamTexture, kFoamTexture, pixels);
    out.Json("Hair/ShampooFoam.mat",
             {{"shader", "Unlit/Transparent"},
              {"color", {1.0, 1.0, 1.0, 1.0}},
              {"texture", "Hair/Textures/ShampooFoam"},
              {"renderQueue", 3050}},
             2);
}

MeshData FoamQuad() {
    MeshData m;
    const engine::Color32 white{255, 255, 255, 255};
    // Corners come in the order lower left, lower right, upper left, upper right, which is why
    // 0-1-3 and 0-3-2 both wind counter-clockwise seen from +z.
    for (int i = 0; i < 4; ++i) {
        const float u = static_cast<float>(i % 2), v = static_cast<float>(i / 2);
        m.AddVertex({(u * 2.0f - 1.0f) * kHalfSize, (v * 2.0f - 1.0f) * kHalfSize, 0.0f}, white);
        m.uv.push_back({u, v});
    }
    m.AddTriangle(0, 1, 3);
    m.AddTriangle(0, 3, 2);
    return m;
}

nlohmann::json ScaleClip(const char* name, std::initializer_list<std::pair<float, float>> keys) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [t, s] : keys) list.push_back({t, s});
    nlohmann::json curves = nlohmann::json::array();
    // Both axes share one key list, so the blob stays in proportion; z is left out because the
    // quad is flat.
    for (const char* axis : {"localScale.x", "localScale.y"})
        curves.push_back({{"path", ""}, {"property", axis}, {"keys", list}, {"smooth", true}});
    return {{"name", name}, {"wrap", "once"}, {"curves", curves}};
}

}  // namespace

void WriteShampooFoam(AssetWriter& out) {
    WriteFoamTexture(out);
    const std::string bounce = "Hair/Animations/shampoo_bounce";
    const std::string destroy = "Hair/Animations/shampoo_destroy";
    out.Json(
        bounce + ".anim",
        ScaleClip("shampoo_bounce", {{0.0f, 0.6f}, {0.12f, 1.25f}, {0.24f, 0.9f}, {0.35f, 1.0f}}),
        1);
    out.Json(destroy + ".anim",
             ScaleClip("shampoo_destroy", {{0.0f, 1.0f}, {0.1f, 1.3f}, {0.3f, 0.0f}}), 1);

    SceneNode plane("ShampooPlane");
    plane.Mesh(WriteMeshAsset(out, "Hair/ShampooFoamQuad", FoamQuad()), "Hair/ShampooFoam");
    plane.Component("Animation",
                    {{"clip", bounce}, {"clips", {bounce, destroy}}, {"playAutomatically", true}});
    out.Json("Hair/ShampooPlane.json", {{"root", plane.ToJson()}}, 1);
}

}  // namespace assetgen
