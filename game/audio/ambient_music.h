#pragma once
// The start screen's music: a jingle while the title logo animates in, then a drum loop for as
// long as the screen is shown. Until PlayAmbient the logo holds the first frame of its
// entrance and nothing sounds. The drum loop starts in the first frame after the jingle ended,
// so the two never overlap.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Animation;
class AudioSource;
class GameObject;
}  // namespace engine

namespace salon {

class AmbientMusic : public engine::Component {
  public:
    static constexpr const char* kJingleClip = "Sounds/qv4_jingle";
    static constexpr const char* kDrumLoopClip = "Sounds/qv4_drumloop";
    static constexpr const char* kLogoName = "QV4_logo";
    static constexpr const char* kLogoClip = "logo_enter";

    /// Made when the component starts; plays once.
    engine::Ref<engine::AudioSource> jingle;
    /// Made when the jingle has ended; loops.
    engine::Ref<engine::AudioSource> drumloop;
    /// The scene's "QV4_logo", when there is one.
    engine::Ref<engine::GameObject> logo;

    /// The jingle, the logo's entrance, then the drum loop.
    void PlayAmbient();

    ENGINE_COMPONENT_NAME(AmbientMusic)

  protected:
    void Start() override;

  private:
    void Prepare();
    engine::Routine initDrumLoop();
    engine::Animation* LogoAnimation() const;
    void SetLogoSpeed(float speed) const;

    bool _prepared = false;
};

}  // namespace salon
