#pragma once
// One customer a child can choose: which model to bring in, the haircut it arrives with and
// the sound it makes when chosen. Sits on a photo frame or a button, set in the scene.
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace salon {

class CharacterPhoto : public engine::Component {
  public:
    /// The picture surface of the frame; its material shows the customer's render.
    engine::Ref<engine::GameObject> photo;
    /// The model resource ("characters/" + model), also the character's name.
    std::string model;
    /// The preset the customer arrives with ("HairCuts/" + haircut).
    std::string haircut;
    /// The preset used instead on devices that draw low-poly customers.
    std::string haircutLow;
    /// Played when the customer is chosen; empty for none.
    std::string selectSoundName;
    /// Lifts the customer inside the photo, world units.
    float characterOffsetY = 0.0f;

    /// Seats this customer with the haircut they arrive with and opens the salon.
    void Choose() const;

    ENGINE_COMPONENT_NAME(CharacterPhoto)
    void Reflect(engine::Archive& archive) override;
};

}  // namespace salon
