#pragma once
// The salon's way home: a 2D picture in a corner with touch handling of its own. A finger that
// goes down on it grows it by a tenth about its centre; lifted over it, the press sounds and
// the fade to "StartScreen" starts; lifted anywhere, it shrinks back. Of its two pictures the
// large one serves screens wider than 800 pixels, the small one the rest (the other picture's
// object is destroyed); at 320 pixels wide or less it is also drawn at half size. Deaf for
// kListenDelay after each enabling.
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/rect.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace salon {

class HomeButton : public engine::Component {
  public:
    static constexpr float kListenDelay = 0.5f;
    static constexpr int kLargeScreenWidth = 800;
    static constexpr int kTinyScreenWidth = 320;
    static constexpr float kPressedScale = 1.1f;
    static constexpr const char* kHomeScene = "StartScreen";
    static constexpr const char* kPressedSound = "Sounds/ui_button_pressed";

    /// The large-screen and small-screen pictures, set in the scene.
    engine::Ref<engine::Image> homeButtonHigh;
    engine::Ref<engine::Image> homeButtonLow;
    /// The picture in use, chosen when the component starts.
    engine::Ref<engine::Image> homeButton;
    /// The picture's anchored position (x, y) and size at rest.
    engine::Rect normalRect;
    /// The last finger went down on the button.
    bool selected = false;

    void OnFingerDown(int fingerIndex, glm::vec2 fingerPos);
    void OnFingerUp(int fingerIndex, glm::vec2 fingerPos, float timeHeldDown);
    void scaleUp();
    void scaleDown();

    /// Screen pixels covered by the picture: from its lower left to its upper right corner.
    static engine::Rect GetScreenRect(const engine::Image& image);
    /// The anchored position and size of the element.
    static engine::Rect RectTransformToRect(const engine::RectTransform& rect);

    bool listening() const { return _listening; }

    ENGINE_COMPONENT_NAME(HomeButton)
    void Reflect(engine::Archive& archive) override;

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine ListenAfterDelay();
    bool IsOver(glm::vec2 fingerPos) const;
    engine::RectTransform* ButtonRect() const;

    bool _listening = false;
};

}  // namespace salon
