#pragma once
// The developer's figures in one snapshot, read by both the F3 overlay and the state dump's
// "diagnostics" part so the two never disagree. Every figure comes from a counter its module
// keeps up as things are made and freed; gathering one walks no scene.
//
//   frame      wall-clock frame time (the smoothed average and the worst of the last second)
//   render     the last frame's draw calls, triangles and texture binds
//   textures   alive, and those with a GPU copy with their estimated bytes
//   meshes     alive, and those with a GPU copy with the bytes of their buffers
//   pictures   the cameras' cached pictures (layer and frame caches) and their bytes
//   sounds     voices playing
//   objects    game objects and components alive, the most numerous component types
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/live_objects.h"
#include "engine/render/render_stats.h"

namespace engine {

class Engine;

struct Diagnostics {
    /// Component types listed, most numerous first.
    static constexpr std::size_t kListedComponentTypes = 10;

    /// Wall clock, seconds: the average of the latest frames and the longest of the last second.
    float frameSeconds = 0.0f;
    float worstFrameSeconds = 0.0f;
    RenderStats lastFrame;
    /// Texture and mesh objects in existence, drawn or not.
    std::size_t textures = 0;
    std::size_t meshes = 0;
    GpuMemory gpu;
    int soundsPlaying = 0;
    std::size_t gameObjects = 0;
    std::size_t components = 0;
    std::vector<ComponentTypeCount> componentTypes;
};

/// One line of the overlay: what is counted and the figures.
struct DiagnosticsRow {
    std::string label;
    std::string value;
};

/// Everything but the frame times from `engine`'s modules (render, audio; zero for those it
/// lacks) and the process's counters.
Diagnostics GatherDiagnostics(const Engine& engine);
/// The overlay's rows. The component types are cut to the first three, which is what the
/// overlay has room for; the dump lists them all.
std::vector<DiagnosticsRow> DiagnosticsRows(const Diagnostics& diagnostics);
/// The state dump's "diagnostics" part: bytes in bytes, times in milliseconds.
nlohmann::json DiagnosticsJson(const Diagnostics& diagnostics);

}  // namespace engine
