#pragma once
// Looking things up in the engine's state dump by object name.
#include <nlohmann/json.hpp>
#include <string>

namespace salon::e2e {

/// The "fields" of `component` on the first dumped object named `name`, or null.
inline const nlohmann::json* DumpedFields(const nlohmann::json& node, const std::string& name,
                                          const std::string& component) {
    if (node.is_object() && node.value("name", "") == name)
        for (const auto& c : node["components"])
            if (c.value("type", "") == component) return &c["fields"];
    for (const char* key : {"scenes", "objects", "children"})
        if (node.is_object() && node.contains(key))
            for (const auto& child : node[key])
                if (const nlohmann::json* found = DumpedFields(child, name, component))
                    return found;
    return nullptr;
}

/// How many dumped objects are named `name`.
inline int CountDumped(const nlohmann::json& node, const std::string& name) {
    int count = node.is_object() && node.value("name", "") == name ? 1 : 0;
    for (const char* key : {"scenes", "objects", "children"})
        if (node.is_object() && node.contains(key))
            for (const auto& child : node[key]) count += CountDumped(child, name);
    return count;
}

}  // namespace salon::e2e
