/*
 * Models the paint cans and writes each as a prefab of a tin, a paint surface and a hinged lid. An
 * all-zero colour switches the paints to their rainbow form. Paints are functions of a vertex's
 * position and normal, so the profiles need points close to where those functions change colour.
 * WriteCan adds the collider last, since its box is gathered from the meshes written before it.
 */
#include "tool_paint_cans.h"

#include <cmath>

#include "tool_details.h"
#include "tool_finishes.h"
#include "tool_model.h"

namespace assetgen {
namespace {

constexpr float kPi = 3.14159265f;
constexpr float kWall = 0.117f;  // radius of the tin
constexpr float kLabelLow = 0.045f, kLabelHigh = 0.165f;
const glm::vec3 kHinge(0.0f, 0.2f, -0.126f);  // at the back of the lid
constexpr float kOpenDegrees = -100.0f;       // up and back, the underside to the camera
const glm::vec3 kTin = Rgb(225, 230, 240);

bool IsRainbow(const PaintCanColour& can) {
    return can.colour == glm::vec3(0.0f);
}

// Round the can from the front: 0 at the front, going right, 1 all the way round.
float Around(const glm::vec3& p) {
    // atan2 is 0 towards +z, so the front comes out at 0.5 and the right (+x) at 0.75. The jump
    // from 1 to 0 lies at the back, where Rainbow wraps to the same colour.
    return std::atan2(p.x, p.z) / (2.0f * kPi) + 0.5f;
}

// The can's colour at a point: its own, or the rainbow's bands.
Paint CanPaint(const PaintCanColour& can) {
    if (!IsRainbow(can)) return Plastic(can.colour);
    return [](const glm::vec3& p, const glm::vec3& n) {
        // Six bands, each 0.02 high, red on top: y = 0.155 gives floor(0.5) = 0, red, and y = 0.05
        // gives floor(5.75) / 6, violet.
        return Plastic(
            Rainbow(std::floor((kLabelHigh - p.y) / (kLabelHigh - kLabelLow) * 6.0f) / 6.0f))(p, n);
    };
}

MeshData Tin(const PaintCanColour& can) {
    std::vector<float> cuts = {kLabelLow, kLabelHigh};
    // The band edges, 0.065 to 0.145 in steps of 0.02, have to match those in CanPaint, or the
    // colours would smear across the bands.
    if (IsRainbow(can))
        for (int i = 1; i < 6; ++i) cuts.push_back(kLabelLow + (kLabelHigh - kLabelLow) * i / 6.0f);
    std::vector<glm::vec2> profile = {
        {0.0f, 0.0f}, {0.108f, 0.0f}, {0.121f, 0.006f}, {0.121f, 0.014f}};
    for (const glm::vec2& p : BandedWall(kWall, 0.018f, 0.19f, cuts)) profile.push_back(p);
    profile.insert(
        profile.end(),
        {{0.1225f, 0.194f}, {0.1225f, 0.204f}, {0.113f, 0.208f}, {0.109f, 0.2f}, {0.109f, 0.182f}});
    const Paint label = CanPaint(can);
    const Paint tin = [label](const glm::vec3& p, const glm::vec3& n) {
        return p.y > kLabelLow && p.y < kLabelHigh && p.x * p.x + p.z * p.z > 0.9f * kWall * kWall
                   ? label(p, n)
                   : Chrome(kTin)(p, n);
    };
    MeshData m = Finished(Lathe(profile, 40), tin, kChromeRim);
    // A white drop on the label; paint running from under the lid down the front.
    Surface drop = Slab(DropOutline(0.07f), 0.006f, 0.0025f);
    // Moved into place first, because LaidOn looks up the depth at the final x and y.
    drop.Transform(Placement({0.0f, 0.07f, 0.0f}));
    m.Append(PlasticPart(LaidOn(drop, CylinderFront(kWall)), Rgb(255, 255, 255), kDecalRim));
    const FrontDepth rim = [](float x, float y) {
        // The radius eases from 0.117 at y = 0.186 to 0.1225 at 0.196, so the paint bends outwards
        // over the lip of the tin.
        const float t = std::clamp((y - 0.186f) / 0.01f, 0.0f, 1.0f);
        return CylinderFront(kWall + 0.0055f * t * t * (3.0f - 2.0f * t))(x, y);
    };
    struct Run {
        float x, bottom, width;
    };
    std::vector<glm::vec2> runs = {{-0.095f, 0.182f}};
    // Listed from left to right, as the outline walks the lower edge before it returns along the
    // top; another order would make it cross itself. The first run leaves the edge at x = -0.0828,
    // narrows to 0.026 wide and ends at y = 0.105.
    for (const Run& r : {Run{-0.062f, 0.105f, 0.026f}, Run{0.052f, 0.138f, 0.022f}}) {
        runs.insert(runs.end(), {{r.x - 0.8f * r.width, 0.18f},
                                 {r.x - 0.5f * r.width, 0.168f},
                                 {r.x - 0.5f * r.width, r.bottom},
                                 {r.x + 0.5f * r.width, r.bottom},
                                 {r.x + 0.5f * r.width, 0.168f},
                                 {r.x + 0.8f * r.width, 0.18f}});
    }
    runs.insert(runs.end(), {{0.095f, 0.182f}, {0.095f, 0.2015f}, {-0.095f, 0.2015f}});
    // The rounding stays just under half the narrower run's width of 0.022, so both runs end
    // round.
    Surface paint = Slab(Rounded(runs, 0.0105f, true), 0.006f, 0.0025f);
    const Paint runPaint = IsRainbow(can) ? Paint([](const glm::vec3& p, const glm::vec3& n) {
        return Plastic(p.x < 0.0f ? Rainbow(5.0f / 6.0f) : Rainbow(2.0f / 6.0f))(p, n);
    })
                                          : Plastic(can.colour);
    m.Append(Finished(LaidOn(paint, rim), runPaint,
                      RimOf(IsRainbow(can) ? Rainbow(0.7f) : can.colour), kDecalRim));
    return m;
}

MeshData PaintInside(const PaintCanColour& can) {
    const Surface top = Lathe({{0.0f, 0.183f},
                               {0.109f, 0.183f},
                               {0.109f, 0.189f},
                               {0.09f, 0.1905f},
                               {0.07f, 0.1915f},
                               {0.05f, 0.192f},
                               {0.03f, 0.1926f},
                               {0.01f, 0.193f},
                               {0.0f, 0.193f}},
                              48);
    // Nearly white, because the can's colour comes from the material; the rainbow has a white
    // material and carries its hues in the vertices.
    if (!IsRainbow(can)) return Painted(top, Plastic(Rgb(245, 245, 245), 0.4f));
    // All the colours in slices, swirling a little towards the middle.
    return Painted(top, [](const glm::vec3& p, const glm::vec3& n) {
        return Plastic(Rainbow(Around(p) + 3.0f * std::sqrt(p.x * p.x + p.z * p.z)), 0.4f)(p, n);
    });
}

MeshData Lid(const PaintCanColour& can) {
    // Points across the top for the groove ring to change colour at.
    const Surface lid = Lathe(Rounded({{0.0f, 0.197f},
                                       {0.118f, 0.197f},
                                       {0.127f, 0.201f},
                                       {0.127f, 0.209f},
                                       {0.114f, 0.2175f},
                                       {0.111f, 0.218f},
                                       {0.1f, 0.2185f},
                                       {0.097f, 0.219f},
                                       {0.07f, 0.2205f},
                                       {0.035f, 0.2215f},
                                       {0.0f, 0.222f}},
                                      0.003f, false),
                              48);
    const Paint colour = IsRainbow(can) ? Paint([](const glm::vec3& p, const glm::vec3& n) {
        return Plastic(Rainbow(Around(p)))(p, n);
    })
                                        : Plastic(can.colour);
    // A chrome groove ring on top. The paint-coated underside is only seen open, so it is lit
    // the way it faces then.
    const glm::mat3 open = glm::mat3(Placement(glm::vec3(0.0f), {kOpenDegrees, 0.0f, 0.0f}));
    // An underside normal of (0, -1, 0) turned by -100 degrees about x becomes roughly (0, 0.17,
    // 0.98), facing the camera. Only the normal is turned; the position still picks the zone.
    const Paint lidPaint = [colour, open](const glm::vec3& p, const glm::vec3& n) {
        const float r = std::sqrt(p.x * p.x + p.z * p.z);
        if (p.y < 0.198f) return colour(p, open * n);
        // The profile's corners at radii 0.097 and 0.1, and at 0.111 and 0.114, lie either side of
        // the two limits, which keeps the ring's edges narrow.
        return p.y > 0.205f && r > 0.0985f && r < 0.1125f ? Chrome(kTin)(p, n) : colour(p, n);
    };
    MeshData m = Painted(lid, lidPaint);
    m.Append(Outline(lid, kToolRim, IsRainbow(can) ? Rgb(80, 60, 110) : RimOf(can.colour), open));
    return m;
}

std::string WriteCan(AssetWriter& out, const PaintCanColour& can) {
    ToolModel model(out, std::string("PaintCan") + can.name);
    SceneNode root(model.name());
    root.Add(model.Part("tool_color_can", Tin(can)));
    const std::string material = model.folder() + "Paint";
    const glm::vec3 tint = IsRainbow(can) ? glm::vec3(1.0f) : can.colour;
    out.Json(material + ".mat",
             {{"shader", "Unlit/Opaque"},
              {"color", {Rounded(tint.x), Rounded(tint.y), Rounded(tint.z), 1.0}}},
             2);
    // Put together here because Part would give it the shared opaque material; WriteMesh still
    // counts it in the bounds.
    SceneNode top("tool_color_top");
    top.Mesh(model.WriteMesh("tool_color_top", PaintInside(can)), material);
    root.Add(std::move(top));
    // Shaped in model space, then shifted so that the hinge is the object's origin: turning the
    // object swings the lid about its back edge. The clips must get the same hinge, and the same
    // angle the underside is shaded for.
    SceneNode cap = model.Part("tool_color_cap", Lid(can), kHinge);
    cap.Component("Animation", {{"clips", WriteLidClips(out, model.folder(), kHinge, kOpenDegrees)},
                                {"playAutomatically", false}});
    root.Add(std::move(cap));
    // The box is measured with the lid shut; an open lid reaches outside it.
    AddToolCollider(root, model, 0.0f);
    return WriteToolPrefab(model, root);
}

}  // namespace

const std::vector<PaintCanColour>& PaintCanColours() {
    static const std::vector<PaintCanColour> cans = {
        {"Red", Rgb(240, 60, 70)},    {"Orange", Rgb(255, 145, 40)}, {"Yellow", Rgb(255, 215, 50)},
        {"Green", Rgb(80, 200, 90)},  {"Blue", Rgb(60, 140, 250)},   {"Purple", Rgb(150, 90, 230)},
        {"Pink", Rgb(255, 120, 185)}, {"Brown", Rgb(140, 90, 55)},   {"Rainbow", glm::vec3(0.0f)},
    };
    return cans;
}

std::vector<std::string> WritePaintCans(AssetWriter& out) {
    std::vector<std::string> paths;
    for (const PaintCanColour& can : PaintCanColours()) paths.push_back(WriteCan(out, can));
    return paths;
}

}  // namespace assetgen
