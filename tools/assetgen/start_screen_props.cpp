/*
 * Builds the tappable pieces of the start screen from simple solids and writes their meshes, clips
 * and pictures as assets. WriteStartScreenProps writes what the pieces share, while each Build
 * function writes one mesh and returns a node that names the shared assets by path only. A
 * complete scene therefore needs both, and a clip, mesh or material renamed on one side must be
 * renamed on the other. A button keeps its two scale animations on parent and child objects, so
 * that they can run at the same time.
 */
#include "start_screen_props.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "clip_writer.h"
#include "materials.h"
#include "mesh_shapes.h"
#include "solid_shapes.h"
#include "tool_finishes.h"

namespace assetgen {
namespace {

constexpr const char* kFolder = "StartScreen/";
constexpr float kRim = 0.03f;
// The picture and its mat have to fit inside this. The mat is 1.87 square and centred at y 0.16,
// so it spans -0.775 to 1.095 and leaves 0.105 of frame above, 0.425 below for the sticker and
// 0.09 at each side.
const glm::vec3 kFrameSize{2.05f, 2.4f, 0.12f};
constexpr float kPictureSize = 1.75f;
constexpr float kPictureLift = 0.16f;  // the picture sits high; the bottom margin is wider
constexpr const char* kPulseClip = "button_pulse";
constexpr const char* kPhotoChosenClip = "photo_chosen";
constexpr const char* kPhotoMaterial = "StartScreen/Materials/Photo";
constexpr const char* kPictureMesh = "StartScreen/Meshes/Picture";

// A puck of `radius` facing +z, `depth` thick, its edge well rounded.
Surface Puck(float radius, float depth) {
    const float h = 0.5f * depth;
    // The profile starts and ends on the axis, which closes both faces. The rounding is 0.45 of
    // the depth, just under half, so the two rounded corners of the edge do not run into each
    // other.
    Surface puck = Lathe(
        Rounded({{0.0f, -h}, {radius, -h}, {radius, h}, {0.0f, h}}, 0.45f * depth, false), 48);
    // The lathe's axis is y; a quarter turn about x carries it to z, so the profile's upper end
    // becomes the front face.
    return puck.Transform(Placement(glm::vec3(0.0f), {90.0f, 0.0f, 0.0f}));
}

// A round button: coloured puck on a golden ring with a white icon standing on its face.
MeshData RoundButtonMesh(float radius, const glm::vec3& colour,
                         const std::vector<glm::vec2>& icon) {
    const float depth = 0.36f * radius;
    MeshData m = PlasticPart(Puck(radius, depth), colour, kRim);
    std::vector<glm::vec3> ring;
    for (int i = 0; i < 48; ++i) {
        const float a = glm::two_pi<float>() * i / 48;
        // The loop stops one step short of the full turn, so the first point is not repeated. The
        // ring lies slightly behind the puck's middle, which lets the coloured face stand out in
        // front of it.
        ring.push_back({1.02f * radius * std::cos(a), 1.02f * radius * std::sin(a), -0.1f * depth});
    }
    m.Append(PlasticPart(Tube(ring, std::vector<float>(ring.size(), 0.09f * radius), 12, true),
                         Rgb(255, 206, 74), kRim));
    // A slab is centred on its own z, so placing it at the front face sinks half of it into the
    // puck and leaves 0.05 of the radius standing out, with no gap behind the icon.
    Surface glyph = Slab(Rounded(icon, 0.06f * radius, true), 0.1f * radius);
    m.Append(Finished(glyph.Transform(Placement({0.0f, 0.0f, 0.5f * depth})),
                      Unshaded(Rgb(255, 255, 255)), RimOf(colour), kRim));
    return m;
}

std::vector<glm::vec2> PlayIcon(float r) {
    // Optically centred: a triangle's weight sits left of its box centre.
    return {{-0.32f * r, -0.42f * r}, {0.5f * r, 0.0f}, {-0.32f * r, 0.42f * r}};
}

// An arrow pointing to -x: the tip, then the lower barb, the shaft and the upper barb. Like the
// play triangle it runs counter-clockwise as seen from +z, and it is symmetric about y = 0.
std::vector<glm::vec2> BackIcon(float r) {
    return {{-0.5f * r, 0.0f},       {-0.05f * r, -0.42f * r}, {-0.05f * r, -0.17f * r},
            {0.45f * r, -0.17f * r}, {0.45f * r, 0.17f * r},   {-0.05f * r, 0.17f * r},
            {-0.05f * r, 0.42f * r}};
}

// `name` also names the mesh asset, so two buttons of different size or colour need different
// names. Ids and behaviour components are left to the caller.
SceneNode RoundButton(AssetWriter& out, const std::string& name, glm::vec3 at, float radius,
                      const glm::vec3& colour, const std::vector<glm::vec2>& icon) {
    SceneNode button(name, at);
    button.Component("Animation", StartScreenButtonAnimation());
    button.Box(glm::vec3(0.0f), {2.1f * radius, 2.1f * radius, 0.6f * radius});
    // The body breathes on its own object, so the button's clips can scale the whole.
    const std::string pulse = std::string(kFolder) + "Animations/" + kPulseClip;
    // The scales of parent and child multiply: a highlighted button at 1.12 whose body is at the
    // top of its pulse, 1.05, shows at 1.176. On one object the two clips would both drive the
    // same localScale.
    SceneNode body(name + "Body");
    body.Mesh(WriteMeshAsset(out, std::string(kFolder) + "Meshes/" + name,
                             RoundButtonMesh(radius, colour, icon)),
              kOpaqueMaterial);
    body.Component("Animation", {{"clip", pulse}, {"clips", {pulse}}, {"playAutomatically", true}});
    button.Add(std::move(body));
    return button;
}

struct FrameStyle {
    glm::vec3 colour;
    float tilt;  // degrees about z
    bool star;   // a star sticker, else a heart
};
constexpr int kFrameStyles = 8;
// Styles repeat after eight, so index 8 looks like index 0. The index must not be negative,
// because % keeps the sign and would reach before the table.
FrameStyle StyleOf(int index) {
    static const FrameStyle styles[kFrameStyles] = {
        {Rgb(255, 150, 180), -2.5f, false}, {Rgb(130, 214, 190), 2.0f, true},
        {Rgb(255, 214, 100), -1.5f, true},  {Rgb(160, 190, 255), 2.5f, false},
        {Rgb(200, 160, 240), 1.5f, true},   {Rgb(255, 176, 120), -2.0f, false},
        {Rgb(120, 200, 240), 2.2f, false},  {Rgb(170, 222, 120), -1.8f, true}};
    return styles[index % kFrameStyles];
}

// The front of the frame is at z 0.06, and the flat pieces are stacked just before it: the mat at
// 0.065, the sticker at 0.07, and the separate picture quad at 0.072. Keep these steps apart, or
// the surfaces will flicker through each other.
MeshData FrameMesh(const FrameStyle& style) {
    const glm::vec2 half(0.5f * kFrameSize.x, 0.5f * kFrameSize.y);
    Surface frame =
        Slab(Rounded({{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}},
                     0.14f, true),
             kFrameSize.z);
    MeshData m = PlasticPart(frame, style.colour, kRim);
    // A paper mat behind the picture.
    m.Append(RoundedRect({0.0f, kPictureLift, 0.5f * kFrameSize.z + 0.005f},
                         glm::vec2(kPictureSize + 0.12f), 0.05f, Solid(Rgb(255, 252, 246))));
    // A shiny pin holds it to the wall.
    m.Append(
        PlasticPart(Ball({0.0f, half.y - 0.05f, 0.5f * kFrameSize.z + 0.06f}, glm::vec3(0.11f)),
                    Rgb(240, 70, 90), kRim));
    // At y -0.98 the sticker sits in the wide bottom margin, below the mat's edge at -0.775.
    const glm::vec3 sticker(0.62f, -half.y + 0.22f, 0.5f * kFrameSize.z + 0.01f);
    const std::vector<glm::vec2> shape =
        style.star ? StarOutline(0.16f, 0.075f, 5) : HeartOutline(0.3f);
    m.Append(Polygon(sticker, shape, Solid(Rgb(255, 255, 255))));
    return m;
}

// The home button's picture, `size` pixels square: a sky-blue sweet with a white house.
void WriteHomeButton(AssetWriter& out, const std::string& path, int size) {
    // Takes p with the centre at 0 and y upwards. The roof falls from 0.26 in the middle to 0 at
    // about 0.274 on either side, past the walls at 0.2, which makes the eaves. Walls and roof
    // overlap between 0 and 0.04 so no seam shows, and the door is cut out last, letting the blue
    // through.
    const auto inHouse = [](glm::vec2 p) {
        const bool walls = std::abs(p.x) < 0.2f && p.y > -0.22f && p.y < 0.04f;
        const bool roof =
            p.y >= 0.0f && p.y < 0.26f - std::abs(p.x) * 0.95f && std::abs(p.x) < 0.3f;
        const bool door = std::abs(p.x) < 0.065f && p.y > -0.22f && p.y < -0.06f;
        return (walls || roof) && !door;
    };
    std::vector<engine::Color32> pixels(static_cast<std::size_t>(size) * size);
    const float pixel = 1.0f / size;
    const int samples = 3;  // per axis, for smooth edges
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            glm::vec3 sum(0.0f);
            float alpha = 0.0f;
            for (int sy = 0; sy < samples; ++sy)
                for (int sx = 0; sx < samples; ++sx) {
                    // Maps the middle of a subsample to -0.5..0.5, whatever the size, so both
                    // pictures have the same drawing. Since p.y grows with y, row 0 is the foot of
                    // the house.
                    const glm::vec2 p =
                        (glm::vec2(x, y) + (glm::vec2(sx, sy) + 0.5f) / float(samples)) * pixel -
                        0.5f;
                    const float r = glm::length(p);
                    if (r > 0.48f) continue;
                    // Painted from the outside in, each smaller radius replacing the colour before
                    // it: plum rim, white ring, blue sweet, then the house.
                    glm::vec3 c = Rgb(104, 38, 112);
                    if (r < 0.445f) c = Rgb(255, 255, 255);
                    if (r < 0.405f) c = glm::mix(Rgb(60, 150, 240), Rgb(120, 214, 255), p.y + 0.5f);
                    if (r < 0.405f && inHouse(p)) c = Rgb(255, 255, 255);
                    sum += c;
                    alpha += 1.0f;
                }
            const float n = float(samples * samples);
            // The colour is averaged over the samples that hit the sweet, not over all nine, so
            // the rim does not darken. With six hits the colour is sum / 6 and the opacity 6/9. A
            // pixel with no hits becomes transparent white, which also avoids dividing by zero.
            pixels[static_cast<std::size_t>(y) * size + x] =
                ToColor32(alpha > 0.0f ? sum / alpha : glm::vec3(1.0f), alpha / n);
        }
    out.Png(path + ".png", size, size, pixels);
}

}  // namespace

void WriteStartScreenProps(AssetWriter& out) {
    // Highlighting ends at 1.12, and both button_normal and button_select begin there, so either
    // can follow it without a jump. Change that value in all three together.
    WriteClip(out, kFolder, "button_highlighted", 0.15f, "once",
              UniformScale({{0.0f, 1.0f}, {0.15f, 1.12f}}));
    WriteClip(out, kFolder, "button_normal", 0.15f, "once",
              UniformScale({{0.0f, 1.12f}, {0.15f, 1.0f}}));
    // Squashed flat by the tap, then springs back up.
    WriteClip(out, kFolder, "button_select", 0.35f, "once",
              {Curve("localScale.x", {{0.0f, 1.12f}, {0.08f, 1.2f}, {0.2f, 0.94f}, {0.35f, 1.0f}}),
               Curve("localScale.y", {{0.0f, 1.12f}, {0.08f, 0.86f}, {0.2f, 1.08f}, {0.35f, 1.0f}}),
               Curve("localScale.z", {{0.0f, 1.12f}, {0.35f, 1.0f}})});
    // The chosen photo jumps towards the child and stays a little bigger.
    const ClipKeys jump = {
        {0.0f, 1.0f}, {0.12f, 1.2f}, {0.28f, 1.06f}, {0.42f, 1.14f}, {0.55f, 1.12f}};
    WriteClip(out, kFolder, kPhotoChosenClip, 0.55f, "once",
              {Curve("localScale.x", jump), Curve("localScale.y", jump)});
    // Begins and ends at 1, so the loop has no visible seam.
    WriteClip(out, kFolder, kPulseClip, 1.6f, "loop",
              UniformScale({{0.0f, 1.0f}, {0.8f, 1.05f}, {1.6f, 1.0f}}));
    out.Json(std::string(kPhotoMaterial) + ".mat",
             {{"shader", "Unlit/Opaque"}, {"color", {1.0, 1.0, 1.0, 1.0}}}, 2);
    // One quad and one material serve all the frames, and BuildPhotoFrame only refers to them by
    // path. The quad is already raised to its place on the frame, so the picture object needs no
    // offset.
    WriteMeshAsset(
        out, kPictureMesh,
        TexturedQuad({0.0f, kPictureLift, 0.5f * kFrameSize.z + 0.012f}, glm::vec2(kPictureSize)));
    WriteHomeButton(out, kHomeButtonHigh, 192);
    WriteHomeButton(out, kHomeButtonLow, 96);
}

// No default clip is named and nothing plays by itself; a button rests until one of the clips is
// asked for.
nlohmann::json StartScreenButtonAnimation() {
    const std::string clips = std::string(kFolder) + "Animations/";
    return {
        {"clips", {clips + "button_highlighted", clips + "button_normal", clips + "button_select"}},
        {"playAutomatically", false}};
}

SceneNode BuildPlayButton(AssetWriter& out, glm::vec3 at) {
    const float radius = 1.0f;
    return RoundButton(out, "PlayButton", at, radius, Rgb(255, 92, 140), PlayIcon(radius));
}

SceneNode BuildBackButton(AssetWriter& out, glm::vec3 at) {
    const float radius = 0.42f;
    return RoundButton(out, "BackButton", at, radius, Rgb(70, 170, 240), BackIcon(radius));
}

// The object is numbered by `index`, the mesh by its style, so a ninth frame would be PhotoFrame9
// using mesh PhotoFrame1, written again with the same content. The frame's own id is left to the
// caller.
SceneNode BuildPhotoFrame(AssetWriter& out, int index, glm::vec3 at, int pictureId) {
    const FrameStyle style = StyleOf(index);
    SceneNode frame("PhotoFrame" + std::to_string(index + 1), at);
    frame.euler.z = style.tilt;
    frame.Mesh(WriteMeshAsset(out,
                              std::string(kFolder) + "Meshes/PhotoFrame" +
                                  std::to_string(index % kFrameStyles + 1),
                              FrameMesh(style)),
               kOpaqueMaterial);
    frame.Box(glm::vec3(0.0f), kFrameSize + glm::vec3(0.0f, 0.0f, 0.2f));
    const std::string chosen = std::string(kFolder) + "Animations/" + kPhotoChosenClip;
    frame.Component("Animation", {{"clips", {chosen}}, {"playAutomatically", false}});

    // As a child the picture follows the frame's tilt and its jump when chosen.
    SceneNode picture("Picture");
    picture.id = pictureId;
    picture.Mesh(kPictureMesh, kPhotoMaterial);
    frame.Add(std::move(picture));
    return frame;
}

}  // namespace assetgen
