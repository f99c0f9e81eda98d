/*
 * Writes a scene of two root objects: a camera tagged MainCamera with a warm white background, and
 * an object carrying just the SceneLoader component.
 */
#include "loader_scene.h"

#include "scene_node.h"

namespace assetgen {

void WriteLoaderScene(AssetWriter& out) {
    SceneNode camera("MainCamera", {0.0f, 0.0f, 10.0f});
    camera.tag = "MainCamera";
    camera.Component("Camera", {{"clearFlags", 0}, {"backgroundColor", {1.0, 0.98, 0.95, 1.0}}});
    SceneNode loader("SceneLoader");
    loader.Component("SceneLoader");
    out.Json("Scenes/LoaderScene.json", {{"objects", {camera.ToJson(), loader.ToJson()}}}, 1);
}

}  // namespace assetgen
