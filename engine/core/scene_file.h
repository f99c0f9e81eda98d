#pragma once
// Scene files: Scenes/<name>.json under the assets root, {"objects": [NODE, ...]} in the
// format of object_tree_reader.h. The engine uses them for every scene name that no code
// builder is registered for, so LoadScene("Salon") reads Scenes/Salon.json.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/scene_manager.h"

namespace engine {

class Scene;

/// Builds the objects of a scene document into `scene` and awakens them. False (with an
/// error naming `source`) when the document is no scene; a broken object inside is skipped
/// with a warning and the rest loads.
bool BuildSceneFromJson(const nlohmann::json& document, Scene& scene, const std::string& source);

/// The builder for the scene file of that name, or null when Scenes/<name>.json does not
/// exist or is no scene (an error in the log): a damaged file then leaves the current scene
/// in place instead of an empty one. The file is read on each lookup, so an edited scene
/// loads fresh.
SceneManager::SceneBuilder SceneFileBuilder(const std::string& name);

}  // namespace engine
