#pragma once
// On the salon's "SetupScene": when the customer sits down, brings back the style she had
// when she last left, and gives her a StyleSaver so the style she leaves with is kept.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/salon/customer_seat_listener.h"
#include "game/styles/style_saver.h"

namespace salon {

class StyleKeeper : public engine::Component, public CustomerSeatListener {
  public:
    void OnCustomerSeated(CharacterHolder& holder, const std::string& model) override;

    ENGINE_COMPONENT_NAME(StyleKeeper)

  protected:
    bool wantsUpdates() const override { return false; }
    /// The holder lives on this object: when it goes before the model, the style is saved
    /// here, while the strands are still whole.
    void OnDisable() override;

  private:
    engine::Ref<StyleSaver> _saver;
};

}  // namespace salon
