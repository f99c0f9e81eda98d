#pragma once
// "Demo": a small scene built in code that shows every drawing path works: a lit cube with a
// colour per face turning slowly, a textured quad, a UI title in English and Chinese and an
// immediate-mode caption. The default scene until the salon's scenes exist.
namespace engine {
class Engine;
}

inline constexpr const char* kDemoSceneName = "Demo";

/// Registers the scene builder under kDemoSceneName.
void RegisterDemoScene(engine::Engine& engine);
