/*
 * Builds the salon in one pass at start: quality settings, customer model, holder, hair, listeners
 * and last the touch router. The model pointer decides how far this goes: when it is null, a
 * holder is still added, but hair, preset and listeners are skipped. The router receives the same
 * holder that the preset was applied to. The model and haircut names come from the shared game
 * state, so they must be set before this component starts.
 */
#include "game/salon/setup_scene.h"

#include "engine/core/archive.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/resources.h"
#include "game/core/shared_game_state.h"
#include "game/core/table_touch_target.h"
#include "game/salon/character_holder.h"
#include "game/salon/customer_seat_listener.h"
#include "game/salon/save_hair.h"
#include "game/salon/touch_handler.h"
#include "game/tools/development_tool_keys.h"

namespace salon {

namespace {
/// The component of "ToolsTable" that answers for the table, or null while there is none.
engine::Component* FindToolsTable() {
    engine::GameObject* tableObject = engine::GameObject::Find("ToolsTable");
    if (!tableObject) return nullptr;
    // The table is recognised by its interface, not by a concrete type; the first match in
    // component order wins.
    for (const auto& component : tableObject->components())
        if (dynamic_cast<TableTouchTarget*>(component.get())) return component.get();
    return nullptr;
}
}  // namespace

void SetupScene::Start() {
    SharedGameState& state = SharedGameState::Instance();
    state.fpsMultiplier = 1.0f;
    state.setQualitySettings();

    // Without a model the salon still gets its router, so the scene stays usable around it.
    engine::GameObject* model = InstantiateCharacter();
    CharacterHolder* holder = AddCharacterHolder(model);
    if (model) {
        // The strands must be set up before the preset, which overwrites them record by record and
        // leaves those it does not name as they are here.
        holder->SetupHair();
        if (!IgnoreHaircut) SaveHair::LoadHaircutIntoCharacterHolder(holder, state.currentHaircut);
        engine::Log::Info("[SetupScene]: " + state.currentModel + " sits down with the haircut " +
                          (IgnoreHaircut ? "of the model" : state.currentHaircut));
        // Listeners hear of the customer only after the preset is on; with IgnoreHaircut set they
        // are not told at all.
        if (!IgnoreHaircut)
            for (CustomerSeatListener* listener :
                 gameObject()->GetComponents<CustomerSeatListener>())
                listener->OnCustomerSeated(*holder, state.currentModel);
    }
    AddTouchHandler(holder);

    if (engine::GameObject* debug = engine::GameObject::Find("Debug"))
        debug->AddComponent<SaveHair>();
}

// Both failures log and return null, which Start takes as "no customer"; `character` is assigned
// only on success.
engine::GameObject* SetupScene::InstantiateCharacter() {
    const std::string path = "characters/" + SharedGameState::Instance().currentModel;
    auto prefab = engine::Resources::Load<engine::Prefab>(path);
    if (!prefab) {
        engine::Log::Error("could not find: " + path);
        return nullptr;
    }
    engine::GameObject* model = engine::Instantiate(*prefab);
    if (!model) {
        engine::Log::Error("could not build the customer model " + path);
        return nullptr;
    }
    character = model;
    if (cameraHolder) model->transform()->SetParent(cameraHolder->transform(), true);
    return model;
}

CharacterHolder* SetupScene::AddCharacterHolder(engine::GameObject* model) {
    auto* holder = gameObject()->AddComponent<CharacterHolder>();
    holder->character = model;
    return holder;
}

void SetupScene::AddTouchHandler(CharacterHolder* holder) {
    engine::GameObject* routerObject = engine::GameObject::Create("TouchHandler");
    engine::Component* table = FindToolsTable();
    auto* router = routerObject->AddComponent<TouchHandler>();
    // The router's Awake and OnEnable read neither field, so filling them after AddComponent is
    // early enough. A null table is allowed: the customer then gets the touches it would have
    // taken.
    router->characterHolder = holder;
    router->toolsTable = table;
    // Beside the table, number keys pick the tool: a development aid.
    routerObject->AddComponent<DevelopmentToolKeys>();
}

void SetupScene::Reflect(engine::Archive& a) {
    a.Field("character", character);
    a.Field("cameraHolder", cameraHolder);
    a.Field("IgnoreHaircut", IgnoreHaircut);
}

}  // namespace salon
