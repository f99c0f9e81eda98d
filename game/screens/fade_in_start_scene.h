#pragma once
// The white cover of the start screen: white for at least kHoldTime and for as long as
// keepFlash is set (the photo renderer clears it once every character photo is drawn), then a
// fade from white over kFadeTime; half-way through it the music starts, once per scene load.
// It brings its own AmbientMusic.
#include "engine/core/component.h"

namespace salon {

class FadeInStartScene : public engine::Component {
  public:
    static constexpr float kHoldTime = 0.5f;
    static constexpr float kFadeTime = 1.0f;

    /// Hold the white cover.
    bool keepFlash = false;
    /// The music has been started.
    bool didInitializeSound = false;

    /// Covers the screen white again (keepFlash set) and fades away as at the start.
    void StartFade();
    /// PlayAmbient of the AmbientMusic on this object.
    void initializeSound();

    ENGINE_COMPONENT_NAME(FadeInStartScene)

  protected:
    void Start() override;

  private:
    engine::Routine Cover();

    engine::RoutineHandle _cover;
};

}  // namespace salon
