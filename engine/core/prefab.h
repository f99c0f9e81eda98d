#pragma once
// Object templates: a prefab file is {"root": NODE} in the scene-file format
// (object_tree_reader.h), loaded with Resources::Load<Prefab>("Characters/Anton") and turned
// into live objects with Instantiate. Existing objects are copied with the same function.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class GameObject;
class Transform;

struct Prefab {
    /// The root node.
    nlohmann::json root;
    /// Names the file in warnings ("Characters/Anton.json").
    std::string source;

    /// The prefab in a parsed document, or null with a warning when it has no "root" object.
    static std::shared_ptr<Prefab> FromJson(const nlohmann::json& document, std::string source);
};

/// Builds the prefab's objects under `parent` (null: a root of the active scene; else in the
/// parent's scene, the root's transform read as local to the parent). Fields and references
/// are filled before Awake and OnEnable run; returns the root, null if the root node is broken.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);

/// A copy of `original` and everything below it, made through the component registry:
/// every registered component with its Reflect fields (unregistered ones are left out with a
/// warning). References to objects inside the original point at their copies; references
/// to anything else stay as they are. Names are kept. Without `parent` the copy is a root of
/// the original's scene at the original's world placement; with one, the original's local
/// placement is taken under `parent`.
GameObject* Instantiate(GameObject& original, Transform* parent = nullptr);

}  // namespace engine
