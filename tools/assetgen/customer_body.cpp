#include "customer_body.h"

#include <cmath>

#include "materials.h"
#include "mesh_shapes.h"

namespace assetgen {
namespace {

constexpr float kPi = 3.14159265f;
constexpr float kOutline = 0.018f;

// The chair-facing plane of the shirt; everything else of the body is layered on it.
float FrontOf(const CustomerLook& look) {
    return look.head.centre.z + 0.09f;
}

void Arc(std::vector<glm::vec2>& outline, glm::vec2 centre, float radius, float fromDegrees,
         float toDegrees, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const float a = (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / steps) *
                        kPi / 180.0f;
        outline.push_back(centre + radius * glm::vec2(std::cos(a), std::sin(a)));
    }
}

// Right half from the waist up to the neck, then mirrored back down: a torso a little wider
// at the rounded shoulders than at the waist.
std::vector<glm::vec2> TorsoOutline(float shoulderTop, float waist) {
    std::vector<glm::vec2> right;
    Arc(right, {0.3f, waist + 0.12f}, 0.12f, -90.0f, 0.0f, 6);
    Arc(right, {0.3f, shoulderTop - 0.18f}, 0.18f, 0.0f, 90.0f, 10);
    right.push_back({0.13f, shoulderTop + 0.025f});
    std::vector<glm::vec2> outline = right;
    for (auto it = right.rbegin(); it != right.rend(); ++it) outline.push_back({-it->x, it->y});
    return outline;
}

// Each point pushed `by` outwards from the centre: a rim to draw behind the shape.
std::vector<glm::vec2> Grown(const std::vector<glm::vec2>& outline, glm::vec2 centre, float by) {
    std::vector<glm::vec2> grown;
    for (const glm::vec2& p : outline) grown.push_back(p + glm::normalize(p - centre) * by);
    return grown;
}

std::vector<glm::vec2> Relative(const std::vector<glm::vec2>& outline, glm::vec2 centre) {
    std::vector<glm::vec2> relative;
    for (const glm::vec2& p : outline) relative.push_back(p - centre);
    return relative;
}

// A rounded bar with a dark rim, the way every limb is drawn.
MeshData Limb(const glm::vec3& centre, const glm::vec2& size, const glm::vec3& colour) {
    MeshData m = RoundedRect(centre + glm::vec3(0, 0, -0.002f), size + 2.0f * kOutline,
                             0.5f * size.x + kOutline, Unshaded(colour * 0.4f));
    m.Append(RoundedRect(centre, size, 0.5f * size.x, Solid(colour)));
    return m;
}

MeshData Collar(const CustomerLook& look, float shoulderTop, float z) {
    const glm::vec3 rim = look.collar * 0.55f;
    // The skin of the open neck, then a pointed flap either side of it.
    const glm::vec3 vee(0.0f, shoulderTop - 0.1f, z + 0.004f);
    MeshData m =
        Polygon(vee + glm::vec3(0, 0.07f, 0), {{0.0f, -0.07f}, {0.12f, 0.06f}, {-0.12f, 0.06f}},
                Solid(look.skin * 0.92f));
    for (float side : {-1.0f, 1.0f}) {
        const glm::vec3 at(side * 0.1f, shoulderTop - 0.04f, z + 0.008f);
        std::vector<glm::vec2> flap = {
            {side * -0.1f, -0.06f}, {side * 0.13f, -0.08f}, {side * 0.04f, 0.07f}};
        if (side < 0) flap = {flap[0], flap[2], flap[1]};
        m.Append(
            Polygon(at + glm::vec3(0, 0, -0.002f), Grown(flap, {0, 0}, kOutline), Unshaded(rim)));
        m.Append(Polygon(at, flap, Solid(look.collar)));
    }
    for (int i = 0; i < 3; ++i)
        m.Append(FlatEllipse({0.0f, shoulderTop - 0.24f - 0.16f * i, z + 0.004f}, {0.022f, 0.022f},
                             Solid(look.collar)));
    return m;
}

MeshData ShirtMesh(const CustomerLook& look, float shoulderTop, float waist) {
    const float z = FrontOf(look);
    const std::vector<glm::vec2> outline = TorsoOutline(shoulderTop, waist);
    const glm::vec2 centre(0.0f, (shoulderTop + waist) * 0.5f);
    MeshData m =
        Polygon(glm::vec3(centre, z - 0.01f), Relative(Grown(outline, centre, kOutline), centre),
                Unshaded(look.shirt * 0.4f));
    m.Append(Polygon(glm::vec3(centre, z), Relative(outline, centre), Solid(look.shirt)));
    // Puffed short sleeves tucked behind the shoulders, bare arms down to the hands that rest
    // on the armrests.
    for (float side : {-1.0f, 1.0f}) {
        m.Append(Limb({side * 0.535f, waist + 0.22f, z - 0.014f}, {0.125f, 0.36f}, look.skin));
        const glm::vec3 sleeve(side * 0.47f, shoulderTop - 0.2f, z - 0.006f);
        m.Append(FlatEllipse(sleeve + glm::vec3(0, 0, -0.002f), glm::vec2(0.125f, 0.17f) + kOutline,
                             Unshaded(look.shirt * 0.4f)));
        m.Append(FlatEllipse(sleeve, {0.125f, 0.17f}, Solid(look.shirt * 0.94f)));
        m.Append(FlatEllipse({side * 0.53f, waist + 0.05f, z + 0.07f}, {0.08f, 0.07f},
                             Solid(look.skin)));
    }
    m.Append(Collar(look, shoulderTop, z));
    return m;
}

// Thighs towards the camera, shins hanging down in front of the seat, shoes on the footrest.
MeshData LegsMesh(const CustomerLook& look, float waist) {
    const float z = FrontOf(look);
    MeshData m;
    for (float side : {-1.0f, 1.0f}) {
        m.Append(
            Limb({side * 0.19f, waist - 0.3f, z + 0.03f}, {0.19f, 0.44f}, look.trousers * 0.85f));
        m.Append(Limb({side * 0.19f, waist + 0.01f, z + 0.05f}, {0.37f, 0.22f}, look.trousers));
        const glm::vec3 shoe(side * 0.21f, waist - 0.52f, z + 0.06f);
        m.Append(FlatEllipse(shoe + glm::vec3(0, 0, -0.002f), {0.14f, 0.08f},
                             Unshaded(look.shoes * 0.4f)));
        m.Append(FlatEllipse(shoe, {0.125f, 0.065f}, Solid(look.shoes)));
    }
    return m;
}

}  // namespace

void AddBody(SceneNode& root, const CustomerLook& look, AssetWriter& out) {
    const std::string folder = "Characters/" + look.name + "/";
    const float chin = look.head.centre.y - look.head.radii.y;
    const float shoulderTop = chin - 0.1f;
    const float waist = shoulderTop - 0.72f;

    SceneNode neck("neck");
    neck.Mesh(WriteMeshAsset(out, folder + "Neck",
                             Cylinder({0.0f, shoulderTop - 0.1f, look.head.centre.z - 0.06f},
                                      chin - shoulderTop + 0.2f, 0.12f, Solid(look.skin * 0.86f))),
              kOpaqueMaterial);
    root.Add(std::move(neck));

    SceneNode body("body");
    MeshData mesh = ShirtMesh(look, shoulderTop, waist);
    mesh.Append(LegsMesh(look, waist));
    body.Mesh(WriteMeshAsset(out, folder + "Body", mesh), kOpaqueMaterial);
    root.Add(std::move(body));
}

}  // namespace assetgen
