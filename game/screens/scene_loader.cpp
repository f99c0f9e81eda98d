/*
 * Runs one routine that unloads, starts a background load and waits; a failure is looked at only
 * after the operation reports that it is done.
 */
#include "game/screens/scene_loader.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/scene_manager.h"
#include "game/core/shared_game_state.h"

namespace salon {

void SceneLoader::Start() {
    StartRoutine(LoadLevel());
}

engine::Routine SceneLoader::LoadLevel() {
    engine::Resources::UnloadUnused();
    // A copy, so the error message names the scene asked for even if the shared state changes
    // during the wait.
    const std::string level = SharedGameState::Instance().levelToLoad;
    engine::AsyncOperation loading = engine::SceneManager::Current().LoadSceneAsync(level);
    auto loaded = [loading] { return loading.isDone(); };
    co_await engine::WaitUntil(loaded);
    if (loading.failed()) engine::Log::Error("SceneLoader: could not load " + level);
}

}  // namespace salon
