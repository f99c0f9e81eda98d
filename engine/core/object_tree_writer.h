#pragma once
// Writes game objects and everything below them as nodes of the scene-file format
// (object_tree_reader.h), through the component registry and each component's Reflect.
// Clones and the state dump go through here.
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <vector>

namespace engine {

class GameObject;
class Object;

class ObjectTreeWriter {
  public:
    /// How a reference to an object outside the written trees is written.
    using OutsideReferrer = std::function<nlohmann::json(Object& target)>;
    /// Adds keys of its own to a node once the node is written.
    using Decorator = std::function<void(const GameObject& go, nlohmann::json& node)>;

    struct Options {
        OutsideReferrer outside;
        Decorator decorate;
        /// Components without a registered type name are left out with a warning (they could
        /// not be read back); otherwise they are written under their readable C++ name.
        bool registeredOnly = true;
    };

    explicit ObjectTreeWriter(Options options);

    /// One node per root, with children. Every object gets an "id" (1, 2, ... depth-first,
    /// parent before children), and references inside the trees are written as
    /// {"ref": id} or {"ref": id, "component": "Type"} (with "index" past the first).
    nlohmann::json Write(const std::vector<const GameObject*>& roots);

    /// {"position": [x,y,z], "rotation": [x,y,z,w], "scale": [x,y,z]}, as a node's "transform".
    static nlohmann::json Placement(const glm::vec3& position, const glm::quat& rotation,
                                    const glm::vec3& scale);

  private:
    nlohmann::json WriteNode(const GameObject& go);
    nlohmann::json WriteComponents(const GameObject& go);
    nlohmann::json Refer(Object& target);

    Options options_;
    std::unordered_map<const GameObject*, int> ids_;
};

}  // namespace engine
