#include "scene_node.h"

#include "asset_writer.h"
#include "engine/core/component_registry.h"

namespace assetgen {

nlohmann::json Vec(const glm::vec3& v) {
    return {Rounded(v.x), Rounded(v.y), Rounded(v.z)};
}

nlohmann::json Ref(int id, const std::string& component) {
    nlohmann::json r = {{"ref", id}};
    if (!component.empty()) r["component"] = component;
    return r;
}

SceneNode& SceneNode::Add(SceneNode child) {
    children.push_back(std::move(child));
    return children.back();
}

SceneNode& SceneNode::Component(const std::string& type, nlohmann::json fields) {
    components.push_back({{"type", type}, {"enabled", true}, {"fields", std::move(fields)}});
    return *this;
}

SceneNode& SceneNode::ComponentOnceRegistered(const std::string& type, nlohmann::json fields) {
    if (!engine::ComponentRegistry::IsRegistered(type)) return *this;
    return Component(type, std::move(fields));
}

SceneNode& SceneNode::Mesh(const std::string& mesh, const std::string& material) {
    // Hair objects get an empty filter: their ribbon makes its own mesh at run time.
    Component("MeshFilter",
              mesh.empty() ? nlohmann::json::object() : nlohmann::json{{"mesh", mesh}});
    return Component("MeshRenderer", {{"material", material}});
}

SceneNode& SceneNode::Box(const glm::vec3& centre, const glm::vec3& size) {
    return Component("BoxCollider", {{"center", Vec(centre)}, {"size", Vec(size)}});
}

SceneNode& SceneNode::Sphere(const glm::vec3& centre, float radius) {
    return Component("SphereCollider", {{"center", Vec(centre)}, {"radius", Rounded(radius)}});
}

nlohmann::json SceneNode::ToJson() const {
    nlohmann::json transform = {{"position", Vec(position)}};
    if (euler != glm::vec3(0.0f)) transform["euler"] = Vec(euler);
    if (scale != glm::vec3(1.0f)) transform["scale"] = Vec(scale);

    nlohmann::json node;
    if (id) node["id"] = *id;
    if (!prefab.empty()) node["prefab"] = prefab;
    node["name"] = name;
    if (prefab.empty()) {
        node["tag"] = tag;
        node["layer"] = layer;
        node["active"] = active;
    }
    node["transform"] = transform;
    if (!components.empty()) node["components"] = components;
    if (!children.empty()) {
        nlohmann::json list = nlohmann::json::array();
        for (const SceneNode& child : children) list.push_back(child.ToJson());
        node["children"] = list;
    }
    return node;
}

}  // namespace assetgen
