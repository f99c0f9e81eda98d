#pragma once
// The grown-ups' panel, shown over the current screen only once a grown-up has passed the gate
// (OpenThroughGate is the one way to open it): three big sound switches (effects, voices,
// music), the volume, the language, "reset styles" and "delete photos" (each asks for a
// second tap), quit, and a close button. Its parts are components of their own
// (SoundSwitch, VolumeSlider, ConfirmButton); this one wires the rest. The card stacks its
// columns on an upright screen and shrinks to fit a small one. Untouched for kIdleSeconds the panel
// closes itself, so a grown-up who walks away does not leave it to the child.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace salon {

class ConfirmButton;

class GrownupsPanel : public engine::Component {
  public:
    static constexpr const char* kPrefab = "Prefabs/GrownupsPanel";
    static constexpr float kIdleSeconds = 60.0f;

    /// Opens the gate; the panel shows once it is passed. False, with nothing opened, while a
    /// gate or the panel is up, or when the gate cannot open.
    static bool OpenThroughGate();
    /// The panel on screen, or null.
    static GrownupsPanel* Current();

    engine::Ref<engine::RectTransform> card;
    /// The two columns of the card, side by side on a wide screen and one above the other on
    /// an upright one, and the line between them.
    engine::Ref<engine::RectTransform> soundsColumn;
    engine::Ref<engine::RectTransform> choicesColumn;
    engine::Ref<engine::RectTransform> divider;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> quitButton;
    engine::Ref<engine::Button> chineseButton;
    engine::Ref<engine::Button> englishButton;
    engine::Ref<ConfirmButton> resetStylesButton;
    engine::Ref<ConfirmButton> deletePhotosButton;

    /// The game speaks `code` ("zh" or "en") from now on, saved.
    void ChooseLanguage(std::string_view code);
    void Close();

    ENGINE_COMPONENT_NAME(GrownupsPanel)
    void Reflect(engine::Archive& archive) override;

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    static void Show();
    void Wire();
    void Arrange();
    void ShowLanguage();

    float _idleSeconds = 0.0f;
    int _upright = -1;  // the arrangement shown: -1 none yet, 0 wide, 1 upright
};

}  // namespace salon
