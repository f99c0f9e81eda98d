#pragma once
// Builds game objects from nodes of the scene-file format into a scene; scene files, prefabs
// and clones all go through here.
//
//   NODE = {"id": 7, "name": "HeadCollider", "tag": "Untagged", "layer": 0, "active": true,
//           "transform": {"position": [x,y,z], "rotation": [x,y,z,w] or "euler": [x,y,z] (degrees),
//                         "scale": [x,y,z]},
//           "components": [{"type": "BoxCollider", "enabled": true, "fields": {...}}],
//           "children": [NODE, ...]}
//     or {"prefab": "Characters/Anton", ...}: an instance of that prefab; the keys beside
//        "prefab" override the instance root's (name, tag, layer, active, each transform key)
//        and add components and children to it. Beside "prefab", "inside": [ENTRY, ...] reaches
//        objects within the instance: ENTRY = {"path": "Handle/Model", "id": 8, ...} names a
//        descendant by the names on the way down from the instance root, and its other keys
//        work on that object as on a node (overrides, id, components, children), so the
//        file can add components there and refer to it.
//
// A component entry of type "Transform" fills the object's own transform (its Reflect fields
// localPosition, localRotation, localScale) instead of adding one.
//
// A reference in a field is {"ref": <id>} (the object) or {"ref": <id>, "component": "Type"}
// (plus "index": n for the n-th of that type). Ids are local to one file: a nested prefab has
// its own. Whatever is wrong (unknown component type, a field of the wrong form, an unknown
// id, a missing prefab) is a warning naming the file and the object, and the rest loads.
// So is a tree past the limits below: nodes nested deeper than kMaxDepth (prefab instances
// count at the depth they are placed) and prefab instances past kMaxPrefabInstances in one
// read are left out, so a hostile file can neither run the stack out nor multiply itself.
//
// Use: Build every top node, then Finish, then Awaken() each built root, so that Awake and
// OnEnable see filled fields and resolved references.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class Component;
class GameObject;
class Scene;
class Transform;

class ObjectTreeReader {
  public:
    /// Levels of objects below a root of the read, nested prefabs included; real scenes
    /// nest a dozen.
    static constexpr int kMaxDepth = 256;
    /// Prefab instances one read builds, those inside other instances included.
    static constexpr int kMaxPrefabInstances = 4096;

    /// `source` names the file in warnings.
    ObjectTreeReader(Scene& scene, std::string source);
    ObjectTreeReader(const ObjectTreeReader&) = delete;
    ObjectTreeReader& operator=(const ObjectTreeReader&) = delete;

    /// Builds `node` and everything below it under `parent` (null: a root of the scene; a
    /// parent in another scene takes the object there). Components are attached without Awake.
    /// Null (with a warning) for a node that cannot be built. `node` must outlive Finish.
    GameObject* Build(const nlohmann::json& node, Transform* parent);

    /// Fills the fields of every component built so far, then resolves the references between
    /// them; ids that name no object become null with a warning.
    void Finish();

    /// Objects outside the tree that {"instance": <instanceId>} means (a clone keeps pointing
    /// at what its original pointed at outside itself).
    void SetOutsideObjects(std::unordered_map<std::uint64_t, Ref<Object>> objects) {
        outside_ = std::move(objects);
    }

  private:
    /// What a read and the reads of its nested prefabs have spent, together.
    struct Budget {
        int prefabInstances = 0;
        bool warned = false;
    };
    struct PendingComponent {
        Ref<Component> component;
        const nlohmann::json* fields;
        std::string context;
    };

    /// The reader of a prefab placed by `outer` at its current depth.
    ObjectTreeReader(ObjectTreeReader& outer, std::string source);

    GameObject* CreateObject(Transform* parent);
    bool TakePrefabInstance(const nlohmann::json& node);
    GameObject* BuildPrefabInstance(const nlohmann::json& node, Transform* parent);
    /// The node's own keys on an object that already exists: overrides, id, components and
    /// children.
    void Fill(GameObject& go, const nlohmann::json& node);
    void FillInside(GameObject& root, const nlohmann::json& node);
    void RegisterId(GameObject& go, const nlohmann::json& node);
    void ApplyObjectFields(GameObject& go, const nlohmann::json& node);
    void ApplyTransform(GameObject& go, const nlohmann::json& transform);
    void AddComponents(GameObject& go, const nlohmann::json& node);
    void AddComponent(GameObject& go, const nlohmann::json& entry);
    Object* Resolve(const nlohmann::json& reference, const std::string& context, const char* field);
    Object* ResolveComponent(GameObject& go, const nlohmann::json& reference,
                             const std::string& context, const char* field);
    /// "'Name' in Scenes/Salon.json" for warnings.
    std::string Named(std::string_view name) const;
    std::string Where(const GameObject& go) const;
    std::string Where(const nlohmann::json& node) const;

    Scene& scene_;
    std::string source_;
    int prefabDepth_ = 0;
    int depth_ = 0;
    Budget ownBudget_;
    Budget& budget_;
    std::unordered_map<std::int64_t, Ref<GameObject>> ids_;
    std::unordered_map<std::uint64_t, Ref<Object>> outside_;
    std::vector<PendingComponent> pending_;
};

}  // namespace engine
