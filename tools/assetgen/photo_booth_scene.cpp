#include "photo_booth_scene.h"

#include <utility>

#include "materials.h"
#include "mesh_shapes.h"
#include "shading.h"
#include "solid_shapes.h"

namespace assetgen {
namespace {

// The printed photo stays out of the photo camera's picture.
constexpr int kPrintLayer = 13;

// The wallpaper hangs from its roller between the chair and the salon's wall, wide and high
// enough to fill the photo camera's picture behind the customer's head.
constexpr glm::vec3 kRollerAt{0.0f, 3.75f, -1.6f};
constexpr glm::vec2 kWallpaperSize{3.0f, 3.1f};
constexpr float kRollSeconds = 0.6f;
constexpr float kRolledUp = 0.03f;  // the wallpaper's height left on the roller

// The photo camera: in front of the customer's head, looking at it.
constexpr glm::vec3 kPhotoCameraAt{0.0f, 2.02f, 2.0f};
constexpr float kPhotoFieldOfView = 40.0f;
constexpr int kPhotoPixels = 512;

// The printed photo comes to rest between the view and the counter, a little tilted.
constexpr glm::vec3 kPrintRestsAt{0.0f, 1.68f, 1.25f};
constexpr glm::vec2 kPrintSize{0.64f, 0.76f};
constexpr float kPictureSide = 0.54f;
constexpr float kPictureLift = 0.045f;  // the picture sits high in the print, as on a polaroid

constexpr float kCameraX = 0.42f;
constexpr float kWallpaperButtonX = -0.45f;

nlohmann::json Keys(const std::vector<std::pair<float, float>>& keys) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [t, v] : keys) list.push_back({Rounded(t), Rounded(v)});
    return list;
}

nlohmann::json Curve(const char* path, const char* property,
                     const std::vector<std::pair<float, float>>& keys) {
    return {{"path", path}, {"property", property}, {"keys", Keys(keys)}, {"smooth", true}};
}

std::string WriteClip(AssetWriter& out, const char* name, float length, nlohmann::json curves) {
    const std::string path = std::string("PhotoBooth/Animations/") + name;
    out.Json(path + ".anim",
             {{"name", name}, {"length", Rounded(length)}, {"wrap", "once"}, {"curves", curves}});
    return path;
}

// A rectangle facing +z with texture coordinates over the whole of it.
MeshData PictureQuad(const glm::vec2& size) {
    MeshData m;
    const glm::vec2 h = size * 0.5f;
    const engine::Color32 white{255, 255, 255, 255};
    const glm::vec2 corners[] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    const glm::vec2 uvs[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        m.AddVertex({corners[i], 0.0f}, white);
        m.uv.push_back(uvs[i]);
    }
    m.AddTriangle(0, 1, 2);
    m.AddTriangle(0, 2, 3);
    return m;
}

std::string WriteTexturedMaterial(AssetWriter& out, const char* name, const char* texture) {
    const std::string path = std::string("PhotoBooth/Materials/") + name;
    nlohmann::json material = {{"shader", "Unlit/Opaque"}, {"color", {1.0, 1.0, 1.0, 1.0}}};
    if (texture) material["texture"] = texture;
    out.Json(path + ".mat", material, 2);
    return path;
}

// The wallpaper on its roller: the roller's clip "wallpaper_up" squashes it up to the rod.
SceneNode Wallpaper(AssetWriter& out, int wallpaperId) {
    SceneNode roller("WallpaperRoller", kRollerAt);
    roller.id = wallpaperId;
    const std::string up =
        WriteClip(out, "wallpaper_up", kRollSeconds,
                  {Curve("", "localScale.y", {{0.0f, 1.0f}, {kRollSeconds, kRolledUp}})});
    roller.Component("Animation", {{"clips", {up}}, {"playAutomatically", false}});
    SceneNode surface("PhotoBoothWallpaper", {0.0f, -0.5f * kWallpaperSize.y, 0.0f});
    surface.Mesh(WriteMeshAsset(out, "PhotoBooth/Meshes/Wallpaper", PictureQuad(kWallpaperSize)),
                 WriteTexturedMaterial(out, "Wallpaper", "PhotoBooth/Textures/PhotoBoothBg1"));
    roller.Add(std::move(surface));
    return roller;
}

// The rod the wallpaper rolls onto, with a knob at each end.
SceneNode WallpaperRod(AssetWriter& out) {
    const glm::vec3 wood = Rgb(214, 150, 100);
    const float half = 0.5f * kWallpaperSize.x + 0.08f;
    MeshData m = Painted(Tube({{-half, 0.0f, 0.0f}, {half, 0.0f, 0.0f}}, {0.05f, 0.05f}, 16),
                         [wood](const glm::vec3&, const glm::vec3& n) { return Lit(wood, n); });
    for (float side : {-1.0f, 1.0f})
        m.Append(Painted(Ball({side * (half + 0.04f), 0.0f, 0.0f}, glm::vec3(0.075f), 16),
                         Solid(Rgb(255, 120, 150))));
    SceneNode rod("WallpaperRod", kRollerAt + glm::vec3(0.0f, 0.02f, 0.04f));
    rod.Mesh(WriteMeshAsset(out, "PhotoBooth/Meshes/WallpaperRod", m), kOpaqueMaterial);
    return rod;
}

// On the counter: a little stand-up frame with a stripe of each wallpaper's colour. A tap
// on it changes the wallpaper.
MeshData WallpaperSwatch() {
    const glm::vec3 stripes[] = {Rgb(255, 200, 80),  Rgb(255, 182, 206), Rgb(70, 70, 150),
                                 Rgb(120, 200, 255), Rgb(214, 160, 255), Rgb(250, 222, 160)};
    MeshData m = Painted(RoundedBox({0.36f, 0.27f, 0.04f}, 0.025f, 3)
                             .Transform(Placement({0.0f, 0.17f, 0.0f}, {-12.0f, 0.0f, 0.0f})),
                         Solid(Rgb(255, 255, 255)));
    for (int i = 0; i < 6; ++i) {
        const float x = -0.125f + 0.05f * static_cast<float>(i);
        m.Append(Painted(RoundedBox({0.046f, 0.2f, 0.01f}, 0.01f, 2)
                             .Transform(Placement({0.0f, 0.17f, 0.0f}, {-12.0f, 0.0f, 0.0f}) *
                                        Placement({x, 0.0f, 0.022f})),
                         Solid(stripes[i])));
    }
    m.Append(Painted(
        RoundedBox({0.3f, 0.03f, 0.12f}, 0.012f, 2).Transform(Placement({0.0f, 0.015f, -0.02f})),
        Solid(Rgb(214, 150, 100))));
    return m;
}

SceneNode WallpaperButton(AssetWriter& out, const PhotoBoothCounter& counter, int managerId,
                          int wallpaperId) {
    SceneNode button("Wallpaper", {kWallpaperButtonX, counter.top, counter.rowZ});
    button.tag = "ToolsTable";  // a touch that moves on drags the table
    button.Mesh(WriteMeshAsset(out, "PhotoBooth/Meshes/WallpaperSwatch", WallpaperSwatch()),
                kOpaqueMaterial);
    button.Box({0.0f, 0.17f, 0.0f}, {0.44f, 0.36f, 0.2f});
    button.id = managerId;
    button.Component("WallpaperManager", {{"animatedWallpaper", Ref(wallpaperId)}});
    button.Component("WallpaperButton", {{"IgnoresTouch", false}});
    SceneNode shadow("ToolShadow", {0.0f, 0.002f, 0.0f});
    shadow.Mesh(counter.shadow, kTransparentMaterial);
    button.Add(std::move(shadow));
    return button;
}

SceneNode CameraButton(const PhotoBoothCounter& counter) {
    SceneNode camera("Camera", {kCameraX, counter.top, counter.rowZ});
    camera.prefab = "Tools/Camera";
    camera.scale = glm::vec3(counter.toolScale);
    camera.tag = "ToolsTable";
    camera.Component("CameraButton");
    SceneNode shadow("ToolShadow", {0.0f, 0.002f, 0.0f});
    shadow.Mesh(counter.shadow, kTransparentMaterial);
    camera.Add(std::move(shadow));
    return camera;
}

// The album and live-camera buttons hide themselves when they start: neither source is
// offered here.
SceneNode HiddenSourceButton(const char* name, const char* type, float x,
                             const PhotoBoothCounter& counter, int managerId) {
    SceneNode button(name, {x, counter.top, counter.rowZ});
    button.Box({0.0f, 0.1f, 0.0f}, {0.2f, 0.2f, 0.2f});
    button.Component(type, {{"wallpaperManagerHolder", Ref(managerId)}});
    return button;
}

SceneNode PhotoCamera(int pictureId) {
    SceneNode camera("CameraPhoto", kPhotoCameraAt);
    camera.Component("Camera", {{"fieldOfView", kPhotoFieldOfView},
                                {"nearClipPlane", 0.3},
                                {"farClipPlane", 10.0},
                                {"clearFlags", 0},
                                {"backgroundColor", {1.0, 1.0, 1.0, 1.0}},
                                {"depth", -1.0},
                                {"cullingMask", ~(1 << kPrintLayer)}});
    camera.components.back()["enabled"] = false;  // it draws only when a photo is taken
    camera.Component(
        "PhotoCameraTarget",
        {{"width", kPhotoPixels}, {"height", kPhotoPixels}, {"picture", Ref(pictureId)}});
    return camera;
}

// The print as it comes out of the camera's top and grows towards the viewer, with a
// happy wobble; "photo_idle" puts it back into the camera, too small to see.
std::vector<std::string> WritePrintClips(AssetWriter& out, const glm::vec3& fromCamera) {
    const float slide = 0.9f;
    const std::string slideClip = WriteClip(
        out, "photo_slide", slide,
        {Curve("Print", "localPosition.x", {{0.0f, fromCamera.x}, {0.55f, 0.0f}}),
         Curve("Print", "localPosition.y",
               {{0.0f, fromCamera.y}, {0.2f, fromCamera.y + 0.12f}, {0.55f, 0.03f}, {slide, 0.0f}}),
         Curve("Print", "localPosition.z", {{0.0f, fromCamera.z}, {0.55f, 0.0f}}),
         Curve("Print", "localScale.x",
               {{0.0f, 0.08f}, {0.55f, 1.08f}, {0.75f, 0.97f}, {slide, 1.0f}}),
         Curve("Print", "localScale.y",
               {{0.0f, 0.08f}, {0.55f, 1.08f}, {0.75f, 0.97f}, {slide, 1.0f}}),
         Curve("Print", "localEulerAngles.z",
               {{0.0f, -25.0f}, {0.45f, 8.0f}, {0.7f, -5.0f}, {slide, -3.0f}})});
    const std::string idleClip =
        WriteClip(out, "photo_idle", 0.05f,
                  {Curve("Print", "localPosition.x", {{0.0f, fromCamera.x}, {0.05f, fromCamera.x}}),
                   Curve("Print", "localPosition.y", {{0.0f, fromCamera.y}, {0.05f, fromCamera.y}}),
                   Curve("Print", "localPosition.z", {{0.0f, fromCamera.z}, {0.05f, fromCamera.z}}),
                   Curve("Print", "localScale.x", {{0.0f, 0.0f}, {0.05f, 0.0f}}),
                   Curve("Print", "localScale.y", {{0.0f, 0.0f}, {0.05f, 0.0f}})});
    return {slideClip, idleClip};
}

SceneNode PrintedPhoto(AssetWriter& out, const PhotoBoothCounter& counter, int pictureId) {
    SceneNode photo("photobooth_photo", kPrintRestsAt);
    // The camera's top, seen from where the print rests.
    const glm::vec3 fromCamera =
        glm::vec3(kCameraX, counter.top + 0.2f, counter.rowZ) - kPrintRestsAt;
    photo.Component("Animation",
                    {{"clips", WritePrintClips(out, fromCamera)}, {"playAutomatically", false}});
    photo.Component("PhotoOverDimming", {{"printLayer", kPrintLayer}});

    SceneNode print("Print", fromCamera);
    print.scale = glm::vec3(0.0f, 0.0f, 1.0f);
    print.layer = kPrintLayer;
    MeshData paper = RoundedRect({0.012f, -0.014f, -0.004f}, kPrintSize, 0.02f,
                                 Unshaded(Rgb(120, 80, 60), 0.35f));
    paper.Append(RoundedRect(glm::vec3(0.0f), kPrintSize, 0.02f, Unshaded(Rgb(255, 253, 248))));
    SceneNode frame("PrintPaper");
    frame.layer = kPrintLayer;
    frame.Mesh(WriteMeshAsset(out, "PhotoBooth/Meshes/PrintPaper", paper), kTransparentMaterial);
    SceneNode picture("PrintPicture", {0.0f, kPictureLift, 0.003f});
    picture.id = pictureId;
    picture.layer = kPrintLayer;
    picture.Mesh(
        WriteMeshAsset(out, "PhotoBooth/Meshes/PrintPicture", PictureQuad(glm::vec2(kPictureSide))),
        WriteTexturedMaterial(out, "PrintPicture", nullptr));
    print.Add(std::move(frame));
    print.Add(std::move(picture));
    photo.Add(std::move(print));
    return photo;
}

}  // namespace

std::vector<SceneNode> BuildPhotoBooth(AssetWriter& out, const PhotoBoothCounter& counter,
                                       int& nextId) {
    const int managerId = nextId++, wallpaperId = nextId++, pictureId = nextId++;
    std::vector<SceneNode> nodes;
    nodes.push_back(CameraButton(counter));
    nodes.push_back(WallpaperButton(out, counter, managerId, wallpaperId));
    nodes.push_back(HiddenSourceButton("PhotoRoll", "PhotoRollButton", -0.9f, counter, managerId));
    nodes.push_back(HiddenSourceButton("Webcam", "WebcamButton", 0.9f, counter, managerId));
    nodes.push_back(Wallpaper(out, wallpaperId));
    nodes.push_back(WallpaperRod(out));
    nodes.push_back(PhotoCamera(pictureId));
    nodes.push_back(PrintedPhoto(out, counter, pictureId));
    return nodes;
}

}  // namespace assetgen
