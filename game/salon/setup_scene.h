#pragma once
// Turns the salon scene into a playable salon when it starts: brings in the customer named in
// the shared game state, gives it a CharacterHolder (which lives on this component's object,
// "SetupScene"), applies the customer's haircut, tells the CustomerSeatListeners on its
// object, and creates the touch router.
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace salon {

class CharacterHolder;

class SetupScene : public engine::Component {
  public:
    /// The customer model made at start.
    engine::Ref<engine::GameObject> character;
    /// What the customer is placed under.
    engine::Ref<engine::GameObject> cameraHolder;
    /// Keep the model's own strand shapes and colours instead of the preset.
    bool IgnoreHaircut = false;

    ENGINE_COMPONENT_NAME(SetupScene)
    void Reflect(engine::Archive& archive) override;

  protected:
    void Start() override;

  private:
    /// The model "characters/" + currentModel under cameraHolder, or null with an error.
    engine::GameObject* InstantiateCharacter();
    CharacterHolder* AddCharacterHolder(engine::GameObject* model);
    void AddTouchHandler(CharacterHolder* holder);
};

}  // namespace salon
