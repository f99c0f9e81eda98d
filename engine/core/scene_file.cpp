#include "engine/core/scene_file.h"

#include "engine/core/file_io.h"
#include "engine/core/game_object.h"
#include "engine/core/json_asset.h"
#include "engine/core/log.h"
#include "engine/core/object_tree_reader.h"
#include "engine/core/resources.h"

namespace engine {

bool BuildSceneFromJson(const nlohmann::json& document, Scene& scene, const std::string& source) {
    auto objects = document.is_object() ? document.find("objects") : document.end();
    if (!document.is_object() || objects == document.end() || !objects->is_array()) {
        Log::Error("not a scene (no \"objects\" list): " + source);
        return false;
    }
    ObjectTreeReader reader(scene, source);
    std::vector<Ref<GameObject>> roots;
    for (const nlohmann::json& node : *objects)
        if (GameObject* root = reader.Build(node, nullptr)) roots.emplace_back(root);
    reader.Finish();
    for (const Ref<GameObject>& root : roots)
        if (GameObject* go = root.get()) go->Awaken();
    return true;
}

SceneManager::SceneBuilder SceneFileBuilder(const std::string& name) {
    const std::string path = "Scenes/" + name;
    if (Resources::Resolve<JsonAsset>(path).empty()) return nullptr;
    return [path](Scene& scene) {
        std::filesystem::path file = Resources::Resolve<JsonAsset>(path);
        std::string error;
        std::optional<nlohmann::json> document = ReadJsonFile(file, &error);
        if (!document) {
            Log::Error("scene file unreadable: " + error);
            return false;
        }
        return BuildSceneFromJson(*document, scene,
                                  file.lexically_relative(Resources::root()).generic_string());
    };
}

}  // namespace engine
