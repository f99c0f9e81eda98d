#pragma once
// Turns the salon scene into a playable salon when it starts: brings in the chosen customer,
// gives it a CharacterHolder with its strands and haircut, and creates the touch router.
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace salon {

class SetupScene : public engine::Component {
public:
    engine::Ref<engine::GameObject> character;
    engine::Ref<engine::GameObject> cameraHolder;
    /// When set, the strands keep the model's own shape and colours.
    bool IgnoreHaircut = false;

    const char* typeName() const override { return "SetupScene"; }
    void Reflect(engine::Archive& archive) override;

protected:
    void Start() override;
};

}  // namespace salon
