// Scene and prefab files: one JSON document built both as a scene and as a prefab, with the
// engine's own components (colliders, renderers, audio) known to the reader. The stored corpus
// is the assets folder, so an instance of "crown_prefab" or "looping_prefab" finds one.
#include "engine/core/scene_file.h"

#include <nlohmann/json.hpp>

#include "engine/audio/audio_components.h"
#include "engine/core/engine.h"
#include "engine/core/prefab.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_components.h"
#include "engine/render/render_components.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Resources::SetRoot(STRAND_FUZZ_PREFABS);
    engine::RegisterPhysicsComponents();
    engine::RegisterRenderComponents();
    engine::RegisterAudioComponents();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const nlohmann::json document = nlohmann::json::parse(data, data + size, nullptr, false);
    if (document.is_discarded()) return 0;
    engine::LogCapture quiet;
    engine::Engine eng;
    engine::BuildSceneFromJson(document, eng.scenes().activeScene(), "Scenes/Fuzz.json");
    if (std::shared_ptr<engine::Prefab> prefab = engine::Prefab::FromJson(document, "Fuzz.json"))
        engine::Instantiate(*prefab);
    eng.Step(0.02f);
    return 0;
}
