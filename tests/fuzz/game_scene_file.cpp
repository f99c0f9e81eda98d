// Scene and prefab files with every component of the game known to the reader, built and then
// played for a few frames with a finger on the screen: what a component takes from a file must
// not break its first frames. The stored corpus holds the game's own small scenes and files
// written to reach its components (the scenes find no models or sounds here, and go on
// without them).
#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/prefab.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/core/scene_file.h"
#include "engine/input/input.h"
#include "engine/platform/engine_components.h"
#include "fuzz_input.h"
#include "game/core/shared_game_state.h"
#include "game/registry/game_components.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Resources::SetRoot(STRAND_FUZZ_PREFABS);
    engine::RegisterEngineComponents();
    salon::RegisterGameComponents();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const nlohmann::json document = nlohmann::json::parse(data, data + size, nullptr, false);
    if (document.is_discarded()) return 0;
    engine::LogCapture quiet;
    salon::SharedGameState::ResetForTests();
    engine::Engine eng;
    engine::Input& input = engine::Input::Install(eng);
    engine::BuildSceneFromJson(document, eng.scenes().activeScene(), "Scenes/Fuzz.json");
    if (std::shared_ptr<engine::Prefab> prefab = engine::Prefab::FromJson(document, "Fuzz.json"))
        engine::Instantiate(*prefab);
    eng.Step(0.02f);
    input.InjectFingerDown(0, {640, 400});
    eng.Step(0.02f);
    input.InjectFingerMove(0, {600, 300});
    eng.Step(0.02f);
    input.InjectFingerUp(0, {600, 300});
    eng.Step(0.02f);
    return 0;
}
