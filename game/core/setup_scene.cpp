/*
 * Assembles the salon once at scene start, taking the model and haircut from the shared state. The
 * steps depend on each other: the character is built first, the holder makes strands from it, the
 * haircut is loaded onto those strands, and the touch handler is given the finished holder. If the
 * model can't be loaded or built, Start returns before there is a holder or a touch handler.
 */
#include "game/core/setup_scene.h"

#include "engine/core/archive.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/resources.h"
#include "game/core/character_holder.h"
#include "game/core/shared_game_state.h"
#include "game/core/touch_handler.h"
#include "game/hair/save_hair.h"

namespace salon {

void SetupScene::Start() {
    auto& state = SharedGameState::Instance();
    state.fpsMultiplier = 1.0f;
    state.setQualitySettings();

    const std::string modelPath = "characters/" + state.currentModel;
    auto prefab = engine::Resources::Load<engine::Prefab>(modelPath);
    if (!prefab) {
        // Without a customer there is nothing to play with; the rest of the scene still runs.
        engine::Log::Error("could not find: " + modelPath);
        return;
    }
    character = engine::Instantiate(*prefab);
    if (!character) {
        engine::Log::Error("could not build: " + modelPath);
        return;
    }
    if (cameraHolder) character->transform()->SetParent(cameraHolder->transform(), true);

    auto* holder = gameObject()->AddComponent<CharacterHolder>();
    // Has to be set before SetupHair, which searches below this object for the tagged hair.
    holder->character = character;
    holder->SetupHair();
    // The haircut goes onto existing strands, so it can only be loaded after SetupHair.
    if (!IgnoreHaircut) SaveHair::LoadHaircutIntoCharacterHolder(holder, state.currentHaircut);

    engine::GameObject* touchObject = engine::GameObject::Create("TouchHandler");
    TableTouchTarget* table = nullptr;  // the tools table joins the scene in a later round
    auto* touch = touchObject->AddComponent<TouchHandler>();
    touch->characterHolder = holder;
    touch->toolsTable = table;

    engine::GameObject* debug = engine::GameObject::Find("Debug");
    if (debug) debug->AddComponent<SaveHair>();
}

void SetupScene::Reflect(engine::Archive& a) {
    a.Field("character", character);
    a.Field("cameraHolder", cameraHolder);
    a.Field("IgnoreHaircut", IgnoreHaircut);
}

}  // namespace salon
