#pragma once
// A readable JSON picture of what is loaded, for `--dump-state` and the end-to-end tests.
//
//   {"scene": "Salon",
//    "objects": [NODE, ...]}
//
// NODE is the scene-file node (object_tree_reader.h) of every object, active or not, with
// its local transform and the Reflect fields of every component (unregistered ones under
// their C++ name), plus:
//   "path": "Character/Head/HeadCollider", "activeInHierarchy": bool,
//   "world": {"position": [x,y,z], "rotation": [x,y,z,w], "scale": [x,y,z]}.
// Ids count 1, 2, ... depth-first in each scene, so two dumps of the same run compare
// equal. References inside the scene are {"ref": id} (with "component"); references into
// another scene are {"scene": name, "path": "A/B"} (with "component").
//
// Modules above core add top-level parts of their own through SetStateDumpSection (the render
// module's "render": the last frame's draw calls, triangles, texture binds, ...; the Gui's
// "diagnostics": the F3 overlay's figures, whose frame times are the wall clock's and so differ
// from run to run).
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class GameObject;
class Scene;

nlohmann::json DumpSceneState(const Scene& scene);

/// {"frame": n, "time": seconds, "scenes": [persistent scene, active scene]} of the current
/// engine, plus the registered sections.
nlohmann::json DumpEngineState();

/// What a module writes under its key of every dump, asked for at dump time.
using StateDumpSection = std::function<nlohmann::json()>;
/// Registers `section` under `key` (replacing one of that key); an empty function removes it.
/// A module registers in its constructor and removes in its destructor, so core never needs
/// to know it.
void SetStateDumpSection(const std::string& key, StateDumpSection section);

/// Writes DumpEngineState to `file` (atomically, indented). False, with an error in the log
/// and in `error` when given, if it cannot.
bool WriteStateDump(const std::filesystem::path& file, std::string* error = nullptr);

/// "Root/Child/Grandchild".
std::string HierarchyPath(const GameObject& go);

}  // namespace engine
