/*
 * Collects a tree of objects in memory and turns it into scene or prefab JSON. The building
 * methods append to a node and return a reference, so calls can be chained; the collider and mesh
 * helpers all end in Component. ToJson then walks the tree through ListOf, which calls it again
 * for each child, and leaves out what is empty or default.
 */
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

// The reference points into the children vector, so a later Add on the same parent may move the
// nodes and leave it dangling.
SceneNode& SceneNode::Add(SceneNode child) {
    children.push_back(std::move(child));
    return children.back();
}

SceneNode& SceneNode::Inside(const std::string& path) {
    SceneNode entry(path);
    entry.within = true;
    inside.push_back(std::move(entry));
    return inside.back();
}

SceneNode& SceneNode::Component(const std::string& type, nlohmann::json fields) {
    components.push_back({{"type", type}, {"enabled", true}, {"fields", std::move(fields)}});
    return *this;
}

SceneNode& SceneNode::ComponentOnceRegistered(const std::string& type, nlohmann::json fields) {
    // An unregistered type adds nothing, yet the node is still returned, so a chain of calls
    // carries on.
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

namespace {
nlohmann::json ListOf(const std::vector<SceneNode>& nodes) {
    nlohmann::json list = nlohmann::json::array();
    for (const SceneNode& node : nodes) list.push_back(node.ToJson());
    return list;
}
}  // namespace

nlohmann::json SceneNode::ToJson() const {
    nlohmann::json node;
    if (id) node["id"] = *id;
    // An entry inside a prefab instance is found by its path, so a transform, tag or layer set on
    // it is not written.
    if (within) {
        node["path"] = name;
    } else {
        nlohmann::json transform = {{"position", Vec(position)}};
        // The position is written even at zero, while rotation and scale appear only when they
        // differ from 0 and 1.
        if (euler != glm::vec3(0.0f)) transform["euler"] = Vec(euler);
        if (scale != glm::vec3(1.0f)) transform["scale"] = Vec(scale);
        if (!prefab.empty()) node["prefab"] = prefab;
        node["name"] = name;
        // An instance keeps its prefab's tag, layer and active flag unless they are changed.
        if (prefab.empty() || tag != "Untagged") node["tag"] = tag;
        if (prefab.empty() || layer != 0) node["layer"] = layer;
        if (prefab.empty() || !active) node["active"] = active;
        node["transform"] = transform;
    }
    if (!components.empty()) node["components"] = components;
    if (!children.empty()) node["children"] = ListOf(children);
    if (!inside.empty()) node["inside"] = ListOf(inside);
    return node;
}

}  // namespace assetgen
