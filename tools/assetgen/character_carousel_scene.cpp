#include "character_carousel_scene.h"

#include <cctype>
#include <string>
#include <vector>

#include "character_instance_scene.h"
#include "customers.h"
#include "game_tip_panel.h"
#include "materials.h"
#include "mesh_data.h"
#include "mesh_shapes.h"
#include "scene_node.h"
#include "shading.h"
#include "ui_nodes.h"

namespace assetgen {
namespace {

// The camera stands at z = kCameraZ looking along +z at the carousel twice as far out: the
// carousel turns finger moves into world moves at the camera's own z as the depth, so the
// photos must stand exactly that far in front of it. Seen from this side, the photos after
// the first line up to the left, and a quick swipe brings in the photo the finger pulls in.
constexpr float kCameraZ = 7.0f;
constexpr float kPhotoSize = 1.0f;
constexpr float kFrameSize = 1.16f;
constexpr int kPreviewTextureSize = 256;
// Previews stand far off to the side, out of the main camera's sight and each other's.
constexpr glm::vec3 kFirstPreview{100.0f, 0.0f, 0.0f};
constexpr float kPreviewSpacing = 10.0f;
constexpr int kPictureIdBase = 100;
constexpr int kPreviewCameraIdBase = 200;
constexpr int kNameButtonIdBase = 300;
constexpr const char* kPictureMaterial = "Materials/CarouselPicture";
constexpr const char* kHint = "Swipe to meet everyone,\nthen tap a friend!";

std::string SelectSound(const CustomerLook& look) {
    std::string name = look.name;
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "Sounds/character_sounds/" + name + "_yay";
}

// A square facing +z with texture coordinates, white so the picture shows as drawn.
MeshData PictureQuad(float size) {
    MeshData quad;
    const float h = 0.5f * size;
    const engine::Color32 white{255, 255, 255, 255};
    const glm::vec3 corners[] = {{-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}};
    const glm::vec2 uv[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        quad.AddVertex(corners[i], white);
        quad.uv.push_back(uv[i]);
    }
    quad.AddTriangle(0, 1, 2);
    quad.AddTriangle(0, 2, 3);
    return quad;
}

SceneNode MainCamera() {
    SceneNode camera("MainCamera", {0.0f, 0.0f, kCameraZ});
    camera.tag = "MainCamera";
    camera.euler = {0.0f, 180.0f, 0.0f};
    camera.Component("Camera", {{"fieldOfView", 44.0},
                                {"nearClipPlane", 0.1},
                                {"farClipPlane", 40.0},
                                {"backgroundColor", {1.0, 0.93, 0.84, 1.0}}});
    return camera;
}

// A warm wall of soft dots behind the carousel.
SceneNode Backdrop(AssetWriter& out) {
    MeshData wall =
        RoundedRect({0.0f, 0.0f, 0.0f}, {40.0f, 20.0f}, 0.01f, Unshaded(Rgb(255, 232, 210)));
    const glm::vec3 dotColours[] = {Rgb(255, 206, 214), Rgb(206, 232, 255), Rgb(214, 246, 210),
                                    Rgb(255, 240, 180)};
    for (int row = -4; row <= 4; ++row)
        for (int column = -9; column <= 9; ++column) {
            const glm::vec3 at(1.5f * column + 0.75f * (row & 1), 1.4f * row, 0.01f);
            wall.Append(
                FlatEllipse(at, {0.28f, 0.28f}, Unshaded(dotColours[(row + column + 40) % 4])));
        }
    SceneNode backdrop("Backdrop", {0.0f, 0.0f, 2.0f * kCameraZ + 3.0f});
    backdrop.euler = {0.0f, 180.0f, 0.0f};
    backdrop.Mesh(WriteMeshAsset(out, "UI/Carousel/Backdrop", wall), kOpaqueMaterial);
    return backdrop;
}

// One framed photo on the carousel: a rounded frame in the customer's colour, the picture
// the preview draws into, and the box a tap's ray hits.
SceneNode Photo(AssetWriter& out, const CustomerLook& look, int index,
                const std::string& pictureMesh) {
    SceneNode photo(look.name + "Photo");
    photo.Box(glm::vec3(0.0f), {kFrameSize, kFrameSize, 0.1f});
    // The carousel faces the camera, so a photo's +z points at it: the frame sits behind.
    SceneNode frame("Frame", {0.0f, 0.0f, -0.02f});
    MeshData frameMesh =
        RoundedRect(glm::vec3(0.0f), glm::vec2(kFrameSize), 0.1f, Unshaded(glm::vec3(1.0f)));
    frameMesh.Append(RoundedRect({0.0f, 0.0f, 0.005f}, glm::vec2(kFrameSize - 0.05f), 0.08f,
                                 Unshaded(glm::mix(look.shirt, glm::vec3(1.0f), 0.2f))));
    frame.Mesh(WriteMeshAsset(out, "UI/Carousel/Frame" + look.name, frameMesh), kOpaqueMaterial);
    photo.Add(std::move(frame));
    SceneNode picture("Picture");
    picture.id = kPictureIdBase + index;
    picture.Mesh(pictureMesh, kPictureMaterial);
    photo.Add(std::move(picture));
    return photo;
}

// The customer's preview far off to the side: it renders once into the photo's picture.
SceneNode Preview(const CustomerLook& look, int index) {
    SceneNode preview(look.name + "Preview",
                      kFirstPreview + glm::vec3(kPreviewSpacing * index, 0.0f, 0.0f));
    SceneNode camera("PreviewCamera", {0.0f, 1.95f, 2.9f});
    camera.id = kPreviewCameraIdBase + index;
    const glm::vec3 background = glm::mix(look.shirt, glm::vec3(1.0f), 0.65f);
    camera.Component("Camera",
                     {{"fieldOfView", 34.0},
                      {"nearClipPlane", 0.1},
                      {"farClipPlane", 10.0},
                      {"backgroundColor", {background.x, background.y, background.z, 1.0}},
                      {"depth", -1.0}});
    camera.Component("RenderTextureCamera", {{"picture", Ref(kPictureIdBase + index)},
                                             {"textureSize", kPreviewTextureSize}});
    preview.Add(std::move(camera));
    preview.Component("RenderCharacter",
                      {{"characterName", look.name},
                       {"haircutName", look.haircut.name},
                       {"lowHaircutName", look.haircut.name},
                       {"selectSoundName", SelectSound(look)},
                       {"renderCamera", Ref(kPreviewCameraIdBase + index, "Camera")},
                       {"renderOnStart", true}});
    return preview;
}

// A row of name buttons along the bottom: each seats its customer in the salon at once.
std::vector<SceneNode> NameButtons(const std::vector<CustomerLook>& customers) {
    constexpr glm::vec2 kSize{136.0f, 56.0f};
    constexpr float kGap = 14.0f;
    const float first = -0.5f * (kSize.x + kGap) * static_cast<float>(customers.size() - 1);
    std::vector<SceneNode> buttons;
    for (int i = 0; i < static_cast<int>(customers.size()); ++i) {
        const CustomerLook& look = customers[i];
        const glm::vec3 tint = glm::mix(look.shirt, glm::vec3(1.0f), 0.35f);
        SceneNode button = UiImage(look.name + "Button",
                                   {.anchor = {0.5f, 0.0f},
                                    .pivot = {0.5f, 0.0f},
                                    .position = {first + (kSize.x + kGap) * i, 18.0f},
                                    .size = kSize},
                                   kTipCardTexture, glm::vec4(tint, 1.0f));
        button.id = kNameButtonIdBase + i;
        button.Component("Button");
        button.Component("CharacterPhoto", {{"model", look.name},
                                            {"haircut", look.haircut.name},
                                            {"haircutLow", look.haircut.name},
                                            {"selectSoundName", SelectSound(look)}});
        button.Component("CharacterBtn",
                         {{"_characterPhoto", Ref(kNameButtonIdBase + i, "CharacterPhoto")}});
        button.Add(UiText("Name", {.size = kSize}, look.name, 24.0f, {0.3f, 0.2f, 0.28f, 1.0f}));
        buttons.push_back(std::move(button));
    }
    return buttons;
}

}  // namespace

void WriteCharacterCarouselScene(AssetWriter& out) {
    out.Json(std::string(kPictureMaterial) + ".mat",
             {{"shader", "Unlit/Opaque"}, {"color", {1.0, 1.0, 1.0, 1.0}}}, 2);
    const std::vector<CustomerLook> customers = Customers();
    const std::string pictureMesh =
        WriteMeshAsset(out, "UI/Carousel/Picture", PictureQuad(kPhotoSize));

    nlohmann::json objects = nlohmann::json::array();
    objects.push_back(MainCamera().ToJson());
    objects.push_back(Backdrop(out).ToJson());
    // A little low, leaving the top of the screen to the tip.
    SceneNode carousel("Carousel", {0.0f, -0.4f, 2.0f * kCameraZ});
    // Turned to face the camera, so each photo's front and its spin face it too.
    carousel.euler = {0.0f, 180.0f, 0.0f};
    carousel.Component("CharacterSelection");
    for (int i = 0; i < static_cast<int>(customers.size()); ++i) {
        carousel.Add(Photo(out, customers[i], i, pictureMesh));
        objects.push_back(Preview(customers[i], i).ToJson());
    }
    objects.push_back(carousel.ToJson());
    SceneNode canvas = BuildGameTipCanvas(out, kHint);
    for (SceneNode& button : NameButtons(customers)) canvas.Add(std::move(button));
    objects.push_back(canvas.ToJson());
    out.Json("Scenes/CharacterCarousel.json", {{"objects", objects}}, 1);
    WriteCharacterInstanceScene(out);
}

}  // namespace assetgen
