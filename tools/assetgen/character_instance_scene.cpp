/*
 * Assembles a small scene as a JSON list of objects and writes it out. The stage comes first,
 * holding the camera and a flat painted set, then an object whose SetupScene component refers to
 * the stage by id, then the navigation nodes. The stage's id and that reference share one
 * constant, so they have to change together.
 */
#include "character_instance_scene.h"

#include "materials.h"
#include "mesh_data.h"
#include "mesh_shapes.h"
#include "salon_navigation.h"
#include "scene_node.h"
#include "shading.h"

namespace assetgen {
namespace {

constexpr int kStageId = 1;
constexpr int kNavigationIds = 10;

SceneNode Stage(AssetWriter& out) {
    SceneNode stage("Stage");
    stage.id = kStageId;
    SceneNode camera("MainCamera", {0.0f, 1.45f, 3.9f});
    camera.tag = "MainCamera";
    camera.euler = {-3.0f, 0.0f, 0.0f};
    camera.Component("Camera", {{"fieldOfView", 46.0},
                                {"nearClipPlane", 0.1},
                                {"farClipPlane", 30.0},
                                {"backgroundColor", {0.86, 0.93, 1.0, 1.0}}});
    stage.Add(std::move(camera));

    // A round spot of light on the floor and a soft arch behind the customer.
    MeshData set = FlatEllipse({0.0f, 1.7f, -2.0f}, {2.2f, 2.6f}, Unshaded(Rgb(255, 236, 214)));
    // Stands 0.02 nearer the camera than the larger ellipse, so the paler centre covers it and
    // leaves a rim.
    set.Append(FlatEllipse({0.0f, 1.7f, -1.98f}, {1.9f, 2.3f}, Unshaded(Rgb(255, 246, 232))));
    MeshData floor = FlatEllipse(glm::vec3(0.0f), {1.5f, 0.9f}, Unshaded(Rgb(206, 190, 255)));
    // Tips the upright ellipse onto the floor by a quarter turn, which keeps its triangles facing
    // up: the point (0, 0.9) lands at (0, 0.02, -0.9).
    for (glm::vec3& v : floor.vertices) v = {v.x, 0.02f, -v.y};
    set.Append(floor);
    SceneNode backdrop("Set");
    backdrop.Mesh(WriteMeshAsset(out, "UI/Instance/Set", set), kOpaqueMaterial);
    stage.Add(std::move(backdrop));
    return stage;
}

}  // namespace

void WriteCharacterInstanceScene(AssetWriter& out) {
    nlohmann::json objects = nlohmann::json::array();
    objects.push_back(Stage(out).ToJson());
    SceneNode setup("SetupScene");
    setup.Component("SetupScene", {{"cameraHolder", Ref(kStageId)}, {"IgnoreHaircut", false}});
    objects.push_back(setup.ToJson());
    // The salon's own way home, so the development round trip ends where the game's does.
    for (const SceneNode& node : BuildSalonNavigation(out, kNavigationIds))
        objects.push_back(node.ToJson());
    out.Json("Scenes/CharacterInstanceTest.json", {{"objects", objects}}, 1);
}

}  // namespace assetgen
