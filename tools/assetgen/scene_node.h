#pragma once
// One object of a scene or prefab file as assetgen writes it: name, tag, layer, transform,
// components with their fields, children. Ids are given only to objects something refers to.
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace assetgen {

struct SceneNode {
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    std::optional<int> id;
    glm::vec3 position{0.0f};
    glm::vec3 euler{0.0f};  // degrees; most objects turn about z only
    glm::vec3 scale{1.0f};
    std::string prefab;  // non-empty: an instance of this prefab instead of a plain object
    std::vector<nlohmann::json> components;
    std::vector<SceneNode> children;
    /// Objects within this prefab instance (see Inside).
    std::vector<SceneNode> inside;
    /// This node is an entry of `inside`: its name is the path, only its id, components and
    /// children are written.
    bool within = false;

    explicit SceneNode(std::string objectName, glm::vec3 at = glm::vec3(0.0f))
        : name(std::move(objectName)), position(at) {}

    SceneNode& Add(SceneNode child);
    /// The object at `path` ("modelHolder/mainModel") within this prefab instance, to give it
    /// an id or components; valid until the next call.
    SceneNode& Inside(const std::string& path);
    SceneNode& Component(const std::string& type, nlohmann::json fields = nlohmann::json::object());
    /// Component, but only once the game registers `type`: the scene's props are ready for
    /// their behaviour before its code lands, without an unknown type warning at each start.
    SceneNode& ComponentOnceRegistered(const std::string& type, nlohmann::json fields);
    /// MeshFilter and MeshRenderer for a mesh and material resource path.
    SceneNode& Mesh(const std::string& mesh, const std::string& material);
    SceneNode& Box(const glm::vec3& centre, const glm::vec3& size);
    SceneNode& Sphere(const glm::vec3& centre, float radius);

    nlohmann::json ToJson() const;
};

nlohmann::json Vec(const glm::vec3& v);
/// {"ref": id}, optionally naming a component of that object.
nlohmann::json Ref(int id, const std::string& component = "");

}  // namespace assetgen
