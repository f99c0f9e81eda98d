#pragma once
// A home button made of the user-interface system's Button on the same object: its click tells
// the publisher service kHomeState, sounds the press and fades to "StartScreen". Each step of
// its life is traced in the log.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Button;
}

namespace salon {

class HomeBtn : public engine::Component {
  public:
    /// The publisher's screen state for "going home".
    static constexpr int kHomeState = 3;

    void GoHome();

    ENGINE_COMPONENT_NAME(HomeBtn)

  protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

  private:
    engine::Ref<engine::Button> _homeBtn;
};

}  // namespace salon
