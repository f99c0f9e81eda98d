/*
 * Turns a JSON scene document into live objects. SceneFileBuilder finds, parses and checks the
 * file while the scene is being looked up, and returns a builder that holds the parsed document;
 * running that builder later calls BuildSceneFromJson without touching the disk again.
 */
#include "engine/core/scene_file.h"

#include "engine/core/file_io.h"
#include "engine/core/game_object.h"
#include "engine/core/json_asset.h"
#include "engine/core/log.h"
#include "engine/core/object_tree_reader.h"
#include "engine/core/resources.h"

namespace engine {

namespace {

bool IsSceneDocument(const nlohmann::json& document, const std::string& source) {
    auto objects = document.is_object() ? document.find("objects") : document.end();
    if (document.is_object() && objects != document.end() && objects->is_array()) return true;
    Log::Error("not a scene (no \"objects\" list): " + source);
    return false;
}

}  // namespace

bool BuildSceneFromJson(const nlohmann::json& document, Scene& scene, const std::string& source) {
    if (!IsSceneDocument(document, source)) return false;
    ObjectTreeReader reader(scene, source);
    std::vector<Ref<GameObject>> roots;
    for (const nlohmann::json& node : document["objects"])
        if (GameObject* root = reader.Build(node, nullptr)) roots.emplace_back(root);
    // Awakening waits until all roots are built and the reader has finished, so an Awake can
    // already find objects from further down the file. The roots are held as Ref because one
    // root's Awake may destroy another.
    reader.Finish();
    for (const Ref<GameObject>& root : roots)
        if (GameObject* go = root.get()) go->Awaken();
    return true;
}

SceneManager::SceneBuilder SceneFileBuilder(const std::string& name) {
    std::filesystem::path file = Resources::Resolve<JsonAsset>("Scenes/" + name);
    if (file.empty()) return nullptr;
    std::string error;
    std::optional<nlohmann::json> document = ReadJsonFile(file, &error);
    if (!document) {
        Log::Error("scene file unreadable: " + error);
        return nullptr;
    }
    std::string source = file.lexically_relative(Resources::root()).generic_string();
    if (!IsSceneDocument(*document, source)) return nullptr;
    // A std::function must be copyable; through the shared pointer, copies of the builder share
    // one parsed document.
    auto shared = std::make_shared<const nlohmann::json>(std::move(*document));
    return [shared, source](Scene& scene) { return BuildSceneFromJson(*shared, scene, source); };
}

}  // namespace engine
