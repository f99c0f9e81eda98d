#pragma once
// On the customer in the chair: saves her style when she leaves, which is when her model or
// the holder of her strands is destroyed, whichever way the salon ends (home, back, quitting,
// the end of a headless run) and whichever of the two goes first. It saves while they are
// disabled on their way out: her strands and decorations are still whole then.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace salon {

class CharacterHolder;

class StyleSaver : public engine::Component {
  public:
    /// The customer's model name.
    std::string customer;
    /// Holds the strands; a holder gone before the model leaves nothing to save (logged).
    engine::Ref<CharacterHolder> holder;

    /// Saves once; later calls do nothing.
    void SaveOnce();

    ENGINE_COMPONENT_NAME(StyleSaver)
    void Reflect(engine::Archive& archive) override;

  protected:
    bool wantsUpdates() const override { return false; }
    void OnDisable() override;

  private:
    bool _saved = false;
};

}  // namespace salon
