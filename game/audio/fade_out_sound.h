#pragma once
// Fades one looping source out (then stops it) or in, in ten equal steps. A fader is a
// component on the object that carries the source and removes itself when its steps end.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class AudioSource;
}

namespace salon {

class FadeOutSound : public engine::Component {
  public:
    static constexpr float kFadeTime = 0.1f;
    static constexpr int kSteps = 10;

    engine::Ref<engine::AudioSource> audioSource;

    /// Only a playing source is faded; it ends stopped, with its volume back at 1.
    static void FadeOutAudioSource(engine::AudioSource* source);
    /// Abandons a fade running on this source, then plays it from volume 0 up to 1.
    static void FadeInAudioSource(engine::AudioSource* source);

    /// Starts the fade-out steps over `time` seconds.
    void Fade(float time);
    /// Starts the fade-in steps over `time` seconds.
    void FadeIn(float time);
    /// Stops both step routines; the volume stays where it is.
    void Cancel();

    ENGINE_COMPONENT_NAME(FadeOutSound)

  private:
    engine::Routine FadeOutSteps(float time);
    engine::Routine FadeInSteps(float time);

    engine::RoutineHandle _fadeOut;
    engine::RoutineHandle _fadeIn;
};

}  // namespace salon
