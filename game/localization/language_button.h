#pragma once
// The button that switches the game between Chinese and English: a press turns the setting
// "lang" from "zh" to "en" and anything else (also none) to "zh", and the manager speaks the
// new language; bound texts and pictures follow on the next frame. The Button on the same
// object raises the press, which pops the button and plays a click.
//
// Only the Chinese store's channel ("hw") offers it; anywhere else the object hides itself
// when it wakes.
#include <glm/glm.hpp>
#include <string>

#include "engine/core/component.h"

namespace salon {

class LanguageButton : public engine::Component {
  public:
    /// The code a press moves to from the setting's value `current`.
    static std::string NextLanguage(const std::string& current);
    /// Whether a channel offers the button.
    static bool OfferedOnChannel(const std::string& channel) { return channel == "hw"; }

    /// What a press does, without the pop and the click.
    static void ToggleLanguage();

    ENGINE_COMPONENT_NAME(LanguageButton)

  protected:
    void Awake() override;
    bool wantsUpdates() const override { return false; }

  private:
    void Pressed();

    glm::vec3 restScale_{1.0f};
};

}  // namespace salon
