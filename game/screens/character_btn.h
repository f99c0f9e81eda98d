#pragma once
// A 2D button that chooses its customer: a click writes the customer's model and haircut
// into the shared game state and opens the salon with the fading scene change.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Button;
}  // namespace engine

namespace salon {

class CharacterPhoto;

class CharacterBtn : public engine::Component {
  public:
    /// The customer this button chooses, set in the scene.
    engine::Ref<CharacterPhoto> _characterPhoto;
    /// The button on the same object, found when the component is created.
    engine::Ref<engine::Button> _characterBtn;

    /// Tells the publisher the selection screen is left, seats the customer and loads
    /// "Salon".
    void LoadScene();

    ENGINE_COMPONENT_NAME(CharacterBtn)
    void Reflect(engine::Archive& archive) override;

  protected:
    void Awake() override;
    bool wantsUpdates() const override { return false; }
};

}  // namespace salon
