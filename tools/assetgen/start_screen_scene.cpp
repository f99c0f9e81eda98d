/*
 * Puts the whole start screen together as a tree of nodes and writes it as one JSON scene. The
 * title and the photo wall stand side by side along one long backdrop, and the camera rig flies
 * between a stop in front of each. Objects refer to each other by the numeric ids below rather
 * than by pointers, so a reference may name an object that is added later, but the id must be set
 * on exactly the object meant. Customers are photographed on a small stage of their own, far away
 * from the rest.
 */
#include "start_screen_scene.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "clip_writer.h"
#include "gallery_nodes.h"
#include "game/core/customer_choice.h"
#include "grown_up_quit_button.h"
#include "grownups_panel.h"
#include "language_button.h"
#include "materials.h"
#include "mesh_shapes.h"
#include "start_screen_logo.h"
#include "start_screen_props.h"
#include "ui_nodes.h"

namespace assetgen {
namespace {

constexpr const char* kFolder = "StartScreen/";
constexpr int kRigId = 1;
constexpr int kPlayButtonId = 2;
constexpr int kRendererId = 3;
constexpr int kHomeHighId = 4;
constexpr int kHomeLowId = 5;
constexpr int kRenderNodeId = 6;
constexpr int kRenderCameraId = 7;
constexpr int kControllerId = 9;
// Frame i gets 20 + i and its picture 40 + i. The two ranges stay apart for up to 20 customers;
// beyond that a frame would take the id of a picture.
constexpr int kFrameIdBase = 20;
constexpr int kPictureIdBase = 40;
// Far to the side of everything the main camera can see.
constexpr glm::vec3 kRenderNodePosition{100.0f, 0.0f, 0.0f};
constexpr float kWallZ = -1.2f;
constexpr float kFloorY = -1.6f;

// The rig eases out of one stop, swings back a little to take in the wall on the way, and
// eases into the other.
std::string WriteFlight(AssetWriter& out, const char* name, glm::vec3 from, glm::vec3 to) {
    const float length = 1.4f;
    // Spends the first and last 0.3 s on only 8% of the way each. From 0 to 10 the keys are 0,
    // 0.8, 5, 9.2 and 10, symmetric about the middle at 0.7 s, so both directions feel alike.
    const auto along = [&](float a, float b) {
        return ClipKeys{{0.0f, a},
                        {0.3f, a + 0.08f * (b - a)},
                        {0.7f, 0.5f * (a + b)},
                        {1.1f, b - 0.08f * (b - a)},
                        {length, b}};
    };
    // The lift of 0.35 and the swing back of 1.4 are added to the height and depth of the starting
    // stop, not to the midpoint between the stops. Returns the clip's path for the rig's
    // Animation.
    return WriteClip(
        out, kFolder, name, length, "once",
        {Curve("localPosition.x", along(from.x, to.x)),
         Curve("localPosition.y", {{0.0f, from.y}, {0.7f, from.y + 0.35f}, {length, to.y}}),
         Curve("localPosition.z", {{0.0f, from.z}, {0.7f, from.z + 1.4f}, {length, to.z}})});
}

SceneNode CameraRig(AssetWriter& out) {
    const std::string toCharacters =
        WriteFlight(out, "StartScreenCameraToCharacters", kTitleStop, kCharacterStop);
    const std::string toTitle =
        WriteFlight(out, "StartScreenCameraToPlayButton", kCharacterStop, kTitleStop);
    // The rig stands where the first flight begins, so starting that clip does not make the view
    // jump. The clips move the rig; the camera is its child and stays at its origin.
    SceneNode rig("camerGroup", kTitleStop);
    rig.id = kRigId;
    rig.Component("Animation", {{"clips", {toCharacters, toTitle}}, {"playAutomatically", false}});

    SceneNode camera("MainCamera");
    camera.tag = "MainCamera";
    camera.Component("Camera", {{"fieldOfView", 50.0},
                                {"nearClipPlane", 0.3},
                                {"farClipPlane", 40.0},
                                {"clearFlags", 0},
                                {"backgroundColor", {1.0, 0.93, 0.9, 1.0}},
                                {"depth", 0.0}});

    // White until the photos are ready, right in front of the lens.
    SceneNode cover("CoverPlane", {0.0f, 0.0f, -0.5f});
    // The cover hangs 0.5 before the lens, which has to stay beyond the near plane at 0.3 or it
    // would be clipped away. A 50 degree view is only about 0.47 across at that distance, so 3 by
    // 1.5 leaves plenty to spare for wide screens.
    cover.Mesh(WriteMeshAsset(out, std::string(kFolder) + "Meshes/CoverPlane",
                              TexturedQuad(glm::vec3(0.0f), {3.0f, 1.5f})),
               kOpaqueMaterial);
    camera.Add(std::move(cover));
    rig.Add(std::move(camera));
    return rig;
}

// Warm cream wallpaper with soft candy stripes and a row of dots along the top, over a
// peach skirting and a checked floor; a sunburst behind the title.
SceneNode Backdrop(AssetWriter& out) {
    const Paint wallpaper = [](const glm::vec3& p, const glm::vec3&) {
        // Runs from 0 to 1 once every 2.4 units or so (2 pi / 2.6). The share of y leans the
        // stripes: each unit up shifts them 0.4 to the left.
        const float stripe = 0.5f + 0.5f * std::cos((p.x + 0.4f * p.y) * 2.6f);
        glm::vec3 c = glm::mix(Rgb(255, 236, 224), Rgb(255, 248, 238),
                               std::clamp((p.y - kFloorY) / 8.0f, 0.0f, 1.0f));
        c = glm::mix(c, Rgb(255, 214, 222), 0.35f * stripe);
        return ToColor32(c);
    };
    const float left = -10.0f, right = 24.0f, top = 8.5f;
    // The pattern comes from the paint function, not from a texture, so the grid must be finer
    // than the stripes. 34 units in 136 columns gives cells 0.25 wide, almost ten to a stripe. The
    // order of the two edges, right then up, makes the panel face +z.
    MeshData wall = GridPanel({0.5f * (left + right), 0.5f * (kFloorY + top), kWallZ},
                              {right - left, 0, 0}, {0, top - kFloorY, 0}, 136, 20, wallpaper);

    MeshData floor;
    // Each tile is a panel of its own with one flat colour, which keeps the edges of the checks
    // sharp.
    for (int x = static_cast<int>(left); x < static_cast<int>(right); ++x)
        for (int z = 0; z < 12; ++z) {
            // Columns begin at -10, and % gives -1 for odd negative sums, so the test compares
            // with 0 and the pattern carries on unbroken across x = 0.
            const glm::vec3 c = (x + z) % 2 == 0 ? Rgb(255, 248, 240) : Rgb(255, 204, 214);
            // The second edge runs towards -z so that the tile faces up.
            floor.Append(GridPanel({x + 0.5f, kFloorY, kWallZ + z + 0.5f}, {1, 0, 0}, {0, 0, -1}, 1,
                                   1, Unshaded(c)));
        }
    // Everything added from here on lies in front of the wall by a small step of its own, so that
    // overlapping pieces do not flicker: rays and board 0.02, sun disc 0.03, bunting 0.04,
    // skirting 0.05, rail 0.06. A new piece needs a free step if it overlaps one of these.
    wall.Append(floor);

    // Rays of sunshine behind the title.
    const glm::vec3 sun(kTitleStop.x, 3.4f, kWallZ + 0.02f);
    for (int i = 0; i < 16; ++i) {
        // A ray every 22.5 degrees, 11.25 wide, so rays and gaps are equal: ray 1 spans 22.5 to
        // 33.75.
        const float a0 = 360.0f / 16 * i, a1 = a0 + 360.0f / 32;
        wall.Append(FlatEllipse(sun, {7.5f, 7.5f}, Unshaded(Rgb(255, 244, 200)), a0, a1, 4));
    }
    wall.Append(FlatEllipse(
        sun + glm::vec3(0, 0, 0.01f), {2.2f, 2.2f}, Unshaded(Rgb(255, 238, 170)), 0.0f, 360.0f,
        48));  // A peach skirting with a white rail, in front of the sun's rays.
    wall.Append(GridPanel({0.5f * (left + right), kFloorY + 0.35f, kWallZ + 0.05f},
                          {right - left, 0, 0}, {0, 0.7f, 0}, 1, 1, Unshaded(Rgb(255, 190, 166))));
    wall.Append(GridPanel({0.5f * (left + right), kFloorY + 0.72f, kWallZ + 0.06f},
                          {right - left, 0, 0}, {0, 0.08f, 0}, 1, 1, Unshaded(Rgb(255, 255, 250))));

    // A pastel board behind the photos, edged with scallops.
    const glm::vec3 board(kCharacterStop.x, 2.3f, kWallZ + 0.02f);
    // Blends from the board's lower edge to its upper one: it is 6 high around y 2.3, so y -0.7
    // gives 0 and y 5.3 gives 1.
    const Paint sky = [board](const glm::vec3& p, const glm::vec3&) {
        return ToColor32(glm::mix(Rgb(200, 230, 255), Rgb(236, 248, 255),
                                  std::clamp((p.y - board.y) / 6.0f + 0.5f, 0.0f, 1.0f)));
    };
    wall.Append(RoundedRect(board, {10.8f, 6.0f}, 0.5f, sky));
    // 27 dots, 0.4 apart, run from -5.2 to 5.2 along both long edges. They lie 0.005 behind the
    // board, which hides their inner halves and leaves the scallops.
    for (int i = 0; i < 27; ++i)
        for (float y : {-3.0f, 3.0f})
            wall.Append(FlatEllipse(board + glm::vec3(-5.2f + 0.4f * i, y, -0.005f), {0.22f, 0.22f},
                                    Solid(Rgb(255, 255, 255)), 0.0f, 360.0f, 16));

    // Bunting in a garland across the top of the whole wall.
    const glm::vec3 flags[] = {Rgb(255, 120, 160), Rgb(255, 210, 90), Rgb(120, 210, 190),
                               Rgb(130, 170, 255), Rgb(200, 150, 240)};
    int n = 0;
    // `n` counts the flags only to cycle through the five colours. The garland's height swings by
    // 0.25 around 6.3 and repeats about every 9 units, or ten flags.
    for (float x = left + 0.5f; x < right; x += 0.9f, ++n) {
        const float y = 6.3f - 0.25f * std::cos((x - left) * 0.7f);
        wall.Append(Polygon({x, y, kWallZ + 0.04f}, {{-0.32f, 0.0f}, {0.0f, -0.62f}, {0.32f, 0.0f}},
                            Solid(flags[n % 5])));
    }
    SceneNode backdrop("Backdrop");
    backdrop.Mesh(WriteMeshAsset(out, std::string(kFolder) + "Meshes/Backdrop", wall),
                  kOpaqueMaterial);
    return backdrop;
}

// Big salon tools on either side of the title, each swaying at its own pace.
SceneNode TitleProps(AssetWriter& out) {
    struct Prop {
        const char* mesh;
        glm::vec3 at;
        float scale, degrees;
    };
    // These meshes are used by path and are not written here, so the tools have to be generated as
    // well.
    const Prop props[] = {{"Tools/Scissors/scissors", {-4.25f, 2.3f, 0.2f}, 4.0f, 16.0f},
                          {"Tools/Comb/comb", {-4.3f, -0.6f, 0.3f}, 3.8f, -12.0f},
                          {"Tools/BlowDryer/blowDryer", {4.35f, 2.3f, 0.2f}, 4.0f, -12.0f},
                          {"Tools/Shampoo/shampoo", {4.3f, -0.9f, 0.3f}, 3.9f, 8.0f}};
    SceneNode group("TitleProps");
    int i = 0;
    for (const Prop& p : props) {
        // Uses `i` before the name below increases it, so the lengths are 2.6, 3.05, 3.5 and 3.95
        // s and the four drift out of step.
        const float length = 2.6f + 0.45f * i;
        const std::string name = "TitleProp" + std::to_string(++i);
        // The keys are absolute angles, so they swing around the prop's own tilt and have to start
        // from the same value as euler.z below. The scissors go 16, 20, 12 and back to 16, which
        // closes the loop.
        const std::string sway =
            WriteClip(out, kFolder, name + "_sway", length, "loop",
                      {Curve("localEulerAngles.z", {{0.0f, p.degrees},
                                                    {0.25f * length, p.degrees + 4.0f},
                                                    {0.75f * length, p.degrees - 4.0f},
                                                    {length, p.degrees}})});
        SceneNode prop(name, p.at);
        prop.scale = glm::vec3(p.scale);
        prop.euler.z = p.degrees;
        prop.Mesh(p.mesh, kOpaqueMaterial);
        prop.Component("Animation",
                       {{"clip", sway}, {"clips", {sway}}, {"playAutomatically", true}});
        group.Add(std::move(prop));
    }
    return group;
}

// Builds the sound's path from the model's name in lower case: "Abc" gives
// Sounds/character_sounds/abc_yay. The cast to unsigned char is needed because tolower is
// undefined for negative values.
std::string VoiceOf(std::string_view model) {
    std::string name(model);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "Sounds/character_sounds/" + name + "_yay";
}

SceneNode PhotoWall(AssetWriter& out) {
    SceneNode wall("PhotoWall");
    int i = 0;
    for (const salon::CustomerEntry& customer : salon::kCustomers) {
        // Four columns centred on the stop, at -3.675, -1.225, 1.225 and 3.675 from it.
        const float x = kCharacterStop.x + 2.45f * (i % 4 - 1.5f);
        // The layout has two rows, so it holds eight photos; a ninth would land on top of the
        // fifth.
        const float y = i < 4 ? 3.6f : 0.9f;
        SceneNode frame = BuildPhotoFrame(out, i, {x, y, kWallZ + 0.2f}, kPictureIdBase + i);
        frame.id = kFrameIdBase + i;
        // "photo" points at the picture child, not at the frame, through the id that
        // BuildPhotoFrame has just given it.
        frame.Component("CharacterPhoto", {{"photo", Ref(kPictureIdBase + i)},
                                           {"model", std::string(customer.model)},
                                           {"haircut", std::string(customer.haircut)},
                                           {"haircutLow", std::string(customer.haircut)},
                                           {"selectSoundName", VoiceOf(customer.model)},
                                           {"characterOffsetY", 0.0}});
        wall.Add(std::move(frame));
        ++i;
    }
    return wall;
}

SceneNode PhotoRendering() {
    SceneNode renderer("RenderCharacters");
    renderer.id = kRendererId;
    // Rebuilds the frame ids from the customer table instead of taking them from the wall, so
    // PhotoWall must keep numbering from the same base in the same order.
    nlohmann::json frames = nlohmann::json::array();
    for (std::size_t i = 0; i < std::size(salon::kCustomers); ++i)
        frames.push_back(Ref(kFrameIdBase + static_cast<int>(i)));
    renderer.Component("PhotoRenderer", {{"photoFrames", frames},
                                         {"renderCamera", Ref(kRenderCameraId, "Camera")},
                                         {"renderNode", Ref(kRenderNodeId)}});
    renderer.Component("FadeInStartScene", {{"keepFlash", true}});
    return renderer;
}

SceneNode RenderStage() {
    SceneNode stage("RenderStage");
    SceneNode node("renderNode", kRenderNodePosition);
    node.id = kRenderNodeId;
    stage.Add(std::move(node));
    // Head and shoulders, a little from above, against a soft sky.
    SceneNode camera("renderCamera", kRenderNodePosition + glm::vec3(0.0f, 1.95f, 3.4f));
    camera.id = kRenderCameraId;
    // A negative turn about x tips the view downwards. From 1.95 high and 3.4 away, 3 degrees drop
    // the aim by about 0.18, to 1.77 above the node's origin, where a 30 degree view spans about
    // 1.8.
    camera.euler.x = -3.0f;
    camera.Component("Camera", {{"fieldOfView", 30.0},
                                {"nearClipPlane", 0.3},
                                {"farClipPlane", 10.0},
                                {"clearFlags", 0},
                                {"backgroundColor", {0.84, 0.93, 1.0, 1.0}},
                                {"depth", -1.0}});
    // Switches off the component added last, so it must directly follow the Camera. The camera
    // then does not draw on its own while the main one is running.
    camera.components.back()["enabled"] = false;
    stage.Add(std::move(camera));
    return stage;
}

// Holds nothing but references. Each id named here must be set on its object elsewhere in the
// scene: the play button, both home buttons, the rig and the photo renderer.
SceneNode Controller() {
    SceneNode controller("StartScreenController");
    controller.id = kControllerId;
    controller.Component("StartScreenController", {{"playButton", Ref(kPlayButtonId)},
                                                   {"homeButtonLow", Ref(kHomeLowId)},
                                                   {"homeButtonHigh", Ref(kHomeHighId)},
                                                   {"camerGroup", Ref(kRigId)},
                                                   {"renderCharacters", Ref(kRendererId)}});
    return controller;
}

}  // namespace

SceneNode BuildStartScreenCanvas() {
    SceneNode canvas = CanvasNode("Canvas", 10);
    // Both home buttons hang from the top left corner, 28 in and 24 down, at the same place and
    // size. They differ in name, picture and id, and the controller is given both.
    const auto home = [](const char* name, const char* texture, int id) {
        UiPlace place;
        place.anchor = place.pivot = {0.0f, 1.0f};
        place.position = {28.0f, -24.0f};
        place.size = {112.0f, 112.0f};
        SceneNode button = UiImage(name, place, texture);
        button.id = id;
        return button;
    };
    canvas.Add(home("homeButtonHigh", kHomeButtonHigh, kHomeHighId));
    canvas.Add(home("homeButtonLow", kHomeButtonLow, kHomeLowId));
    AddGalleryButton(canvas);
    AddLanguageButton(canvas);
    AddGrownUpQuitButton(canvas);
    AddGrownupsButton(canvas);
    return canvas;
}

void WriteStartScreenScene(AssetWriter& out) {
    // Writes the clips, material and quad that the buttons and frames built below refer to by
    // path.
    WriteStartScreenProps(out);
    std::vector<SceneNode> objects;
    objects.push_back(CameraRig(out));
    objects.push_back(Backdrop(out));
    objects.push_back(TitleProps(out));
    objects.push_back(BuildStartScreenLogo(out, {kTitleStop.x, 3.75f, 0.0f}, 6.6f));

    SceneNode play = BuildPlayButton(out, {kTitleStop.x, 0.45f, 0.6f});
    // The builder leaves the id unset; without this the controller's "playButton" would point at
    // nothing.
    play.id = kPlayButtonId;
    play.Component("PlayButton", nlohmann::json::object());
    objects.push_back(std::move(play));

    objects.push_back(PhotoWall(out));
    SceneNode back = BuildBackButton(out, {kCharacterStop.x, -0.8f, 0.4f});
    // Points at the controller component, which joins the list only further down. The id is a
    // constant, so the order does not matter.
    back.Component("BackButton",
                   {{"startScreenController", Ref(kControllerId, "StartScreenController")}});
    objects.push_back(std::move(back));

    objects.push_back(PhotoRendering());
    objects.push_back(RenderStage());
    objects.push_back(Controller());
    objects.push_back(BuildStartScreenCanvas());
    objects.push_back(BuildGalleryPanel(out));

    // Nodes are turned to JSON only now, when ids, components and children are all in place; a
    // change to a node after this would not reach the file.
    nlohmann::json list = nlohmann::json::array();
    for (const SceneNode& o : objects) list.push_back(o.ToJson());
    out.Json("Scenes/StartScreen.json", {{"objects", list}}, 1);
}

}  // namespace assetgen
