/*
 * Builds the JSON dump from the bottom up: ObjectTreeWriter writes each scene's objects and calls
 * back here for runtime state and for references that leave the scene. DumpEngineState joins the
 * scenes with the clock and the registered sections, and WriteStateDump puts the result in a file.
 * The section list is shared by the whole process and outlives single dumps.
 */
#include "engine/core/state_dump.h"

#include "engine/core/component_registry.h"
#include "engine/core/engine.h"
#include "engine/core/file_io.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object_tree_writer.h"
#include "engine/core/scene.h"

namespace engine {

namespace {

using json = nlohmann::json;

std::vector<std::pair<std::string, StateDumpSection>>& Sections() {
    static std::vector<std::pair<std::string, StateDumpSection>> sections;
    return sections;
}

json OutsideReference(Object& target) {
    auto* component = dynamic_cast<Component*>(&target);
    const GameObject* owner =
        component ? component->gameObject() : dynamic_cast<GameObject*>(&target);
    // A target that is neither a component nor a game object, or a component without an owner, is
    // written as null.
    if (!owner) return nullptr;
    json reference = {{"scene", owner->scene()->name()}, {"path", HierarchyPath(*owner)}};
    if (component) reference["component"] = ComponentRegistry::ReadableNameOf(*component);
    return reference;
}

void AddRuntimeState(const GameObject& go, json& node) {
    const Transform& t = *go.transform();
    node["path"] = HierarchyPath(go);
    node["activeInHierarchy"] = go.activeInHierarchy();
    node["world"] = ObjectTreeWriter::Placement(t.position(), t.rotation(), t.lossyScale());
}

}  // namespace

std::string HierarchyPath(const GameObject& go) {
    std::string path = go.name();
    // Walks up and puts each name in front: "Head" becomes "Character/Head" once its parent is
    // reached.
    for (const Transform* p = go.transform()->parent(); p; p = p->parent())
        path = p->gameObject()->name() + "/" + path;
    return path;
}

json DumpSceneState(const Scene& scene) {
    // A fresh writer for each scene. registeredOnly is off so that components unknown to the
    // registry show up too.
    ObjectTreeWriter writer(
        {.outside = OutsideReference, .decorate = AddRuntimeState, .registeredOnly = false});
    std::vector<const GameObject*> roots(scene.rootObjects().begin(), scene.rootObjects().end());
    return {{"scene", scene.name()}, {"objects", writer.Write(roots)}};
}

json DumpEngineState() {
    Engine& engine = Engine::Current();
    json scenes = json::array();
    engine.scenes().ForEachScene([&](Scene& scene) { scenes.push_back(DumpSceneState(scene)); });
    json dump = {{"frame", engine.time().frameCount()},
                 {"time", engine.time().time()},
                 {"scenes", std::move(scenes)}};
    // Sections come last, so one registered as "frame", "time" or "scenes" would replace the
    // built-in part. A section must not call SetStateDumpSection while it runs, since this loop is
    // walking the list.
    for (const auto& [key, section] : Sections()) dump[key] = section();
    return dump;
}

void SetStateDumpSection(const std::string& key, StateDumpSection section) {
    auto& sections = Sections();
    // Erasing first keeps one entry per key and also serves as removal when `section` is empty.
    std::erase_if(sections, [&](const auto& s) { return s.first == key; });
    if (section) sections.emplace_back(key, std::move(section));
}

bool WriteStateDump(const std::filesystem::path& file, std::string* error) {
    std::string why;
    if (WriteFileAtomically(
            file,
            DumpEngineState().dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n",
            &why))
        return true;
    Log::Error("state dump not written: " + why);
    // `error` is written on failure alone; after a success it keeps its old content.
    if (error) *error = why;
    return false;
}

}  // namespace engine
