#pragma once
// Keeps the Text on its object equal to the translation of `key`, checked every frame, so a
// language change shows on the next frame. A key the table lacks shows an empty text.
#include <string>

#include "engine/core/component.h"

namespace salon {

class LocalizationText : public engine::Component {
  public:
    std::string key = " ";

    ENGINE_COMPONENT_NAME(LocalizationText)
    void Reflect(engine::Archive& archive) override;

  protected:
    void Start() override { Refresh(); }
    void Update() override { Refresh(); }

  private:
    void Refresh();
};

}  // namespace salon
