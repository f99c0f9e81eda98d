/*
 * Helpers shared by the content tests. Paths are resolved under STRAND_ASSETS_DIR and files are
 * read whole, as JSON or as bytes. ForEachNode then walks an object tree, multiplying local
 * matrices down from the root, while FindComponent looks inside a single object. Results point
 * into the caller's JSON, which must outlive them and stay unchanged.
 */
#pragma once
// Reading the generated assets the way a scene loader sees them: JSON object trees with
// named objects, tags, layers, transforms and components.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace salon::testing {

inline std::filesystem::path AssetPath(const std::string& relative) {
    return std::filesystem::path(STRAND_ASSETS_DIR) / relative;
}

inline nlohmann::json ReadAssetJson(const std::string& relative) {
    std::ifstream in(AssetPath(relative));
    // With exceptions off, a missing or malformed file yields a discarded value, so callers test
    // is_object() before using it.
    return nlohmann::json::parse(in, nullptr, false);
}

inline std::vector<unsigned char> ReadAssetBytes(const std::string& relative) {
    std::ifstream in(AssetPath(relative), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// One object of a tree with its world placement (rotation about z only, as authored).
struct PlacedNode {
    // Borrowed from the tree that was walked, not owned.
    const nlohmann::json* node;
    glm::mat4 world;
};

inline glm::vec3 VecOf(const nlohmann::json& j, glm::vec3 fallback) {
    // Anything but a three-element array takes the fallback, so an absent position means the
    // origin and an absent scale means one.
    return j.is_array() && j.size() == 3
               ? glm::vec3(j[0].get<float>(), j[1].get<float>(), j[2].get<float>())
               : fallback;
}

inline glm::mat4 LocalMatrix(const nlohmann::json& node) {
    const nlohmann::json t = node.value("transform", nlohmann::json::object());
    const glm::vec3 position = VecOf(t.value("position", nlohmann::json()), glm::vec3(0.0f));
    const glm::vec3 euler = VecOf(t.value("euler", nlohmann::json()), glm::vec3(0.0f));
    const glm::vec3 scale = VecOf(t.value("scale", nlohmann::json()), glm::vec3(1.0f));
    const glm::quat rotation(glm::radians(euler));
    // Scale applies first, then rotation, then translation.
    return glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation) *
           glm::scale(glm::mat4(1.0f), scale);
}

/// Depth-first, parent before children.
inline void ForEachNode(const nlohmann::json& node,
                        const std::function<void(const PlacedNode&)>& visit,
                        const glm::mat4& parent = glm::mat4(1.0f)) {
    // Parent on the left: a child at x = 1 under a parent at x = 2 lands at x = 3.
    const PlacedNode placed{&node, parent * LocalMatrix(node)};
    visit(placed);
    if (!node.contains("children")) return;
    for (const nlohmann::json& child : node["children"]) ForEachNode(child, visit, placed.world);
}

inline const nlohmann::json* FindComponent(const nlohmann::json& node, const std::string& type) {
    if (!node.contains("components")) return nullptr;
    for (const nlohmann::json& c : node["components"])
        if (c.value("type", "") == type) return &c;
    // Null means no such component; with duplicates, the first one listed is returned.
    return nullptr;
}

}  // namespace salon::testing
