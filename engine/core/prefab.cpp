/*
 * Makes live objects from a node tree, whether that tree comes from a prefab document or is
 * written on the spot from an existing object. Both ways end in BuildAwake, which builds the tree,
 * fills it and only then wakes it. A clone is thus a round trip through JSON: the writer collects
 * the outside objects it meets in a table, and the reader uses that table to point the copy at the
 * same objects.
 */
#include "engine/core/prefab.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object_tree_reader.h"
#include "engine/core/object_tree_writer.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"

namespace engine {

namespace {

Scene& SceneFor(Transform* parent) {
    return parent ? *parent->gameObject()->scene() : SceneManager::Current().activeScene();
}

GameObject* BuildAwake(const nlohmann::json& node, Transform* parent, ObjectTreeReader& reader) {
    GameObject* root = reader.Build(node, parent);
    reader.Finish();
    if (!root) return nullptr;
    // Held through a Ref because a raw pointer could not tell whether the object survived its own
    // Awaken.
    Ref<GameObject> alive(root);
    root->Awaken();
    return alive.get();  // an Awake may have destroyed it
}

}  // namespace

std::shared_ptr<Prefab> Prefab::FromJson(const nlohmann::json& document, std::string source) {
    auto root = document.is_object() ? document.find("root") : document.end();
    if (!document.is_object() || root == document.end() || !root->is_object()) {
        Log::Warning("not a prefab (no \"root\" object): " + source);
        return nullptr;
    }
    return std::make_shared<Prefab>(Prefab{*root, std::move(source)});
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    ObjectTreeReader reader(SceneFor(parent), prefab.source);
    return BuildAwake(prefab.root, parent, reader);
}

GameObject* Instantiate(GameObject& original, Transform* parent) {
    std::unordered_map<std::uint64_t, Ref<Object>> outside;
    ObjectTreeWriter writer({.outside = [&outside](Object& target) {
        // Several references to one outside object share a single entry, keyed by the instance id
        // written into the node.
        outside.emplace(target.instanceId(), Ref<Object>(&target));
        return nlohmann::json{{"instance", target.instanceId()}};
    }});
    nlohmann::json node = std::move(writer.Write({&original})[0]);
    if (!parent) {
        const Transform& t = *original.transform();
        // The written placement is local, so a copy without the parent would land elsewhere. An
        // original at local x 2 under an unrotated, unscaled parent at x 10 is placed at 12.
        node["transform"] = ObjectTreeWriter::Placement(t.position(), t.rotation(), t.lossyScale());
    }
    ObjectTreeReader reader(parent ? SceneFor(parent) : *original.scene(),
                            "a copy of '" + original.name() + "'");
    reader.SetOutsideObjects(std::move(outside));
    return BuildAwake(node, parent, reader);
}

GameObject* Resources::Instantiate(std::string_view path, Transform* parent) {
    std::shared_ptr<Prefab> prefab = Load<Prefab>(path);
    return prefab ? engine::Instantiate(*prefab, parent) : nullptr;
}

GameObject* Resources::Instantiate(const std::shared_ptr<Prefab>& prefab, Transform* parent) {
    if (!prefab) {
        Log::Warning("nothing to instantiate: the prefab is null");
        return nullptr;
    }
    return engine::Instantiate(*prefab, parent);
}

}  // namespace engine
