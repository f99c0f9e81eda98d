#pragma once
// The one way the game changes scenes with a fade: the screen covers in a colour while the
// sound falls silent, the empty "LoaderScene" replaces the old scene at full cover (its
// SceneLoader then loads the scene asked for in the background), and the cover fades away
// while the sound comes back. The AutoFade lives on its own object that survives scene changes,
// so its fade routine goes on through the switch.
//
//   AutoFade::LoadLevel("StartScreen");   // white, 0.2 s out, 1.2 s in
//
// Each call starts a fade of its own: two calls at once draw two covers and switch twice,
// both to the latest name. Callers that can be pressed twice guard themselves.
#include <string>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace salon {

class AutoFade : public engine::Component {
  public:
    static constexpr float kFadeOutTime = 0.2f;
    static constexpr float kFadeInTime = 1.2f;
    static constexpr const char* kLoaderScene = "LoaderScene";

    /// The instance, made on an object named "AutoFade" when there is none.
    static AutoFade* Instance();
    /// LoadLevel with a white fade of kFadeOutTime out and kFadeInTime in.
    static void LoadLevel(const std::string& name);
    /// Fades out in `fadeOut` seconds, switches to kLoaderScene on the way to `name` (an empty
    /// name switches nothing), then fades in over `fadeIn` seconds.
    static void LoadLevel(const std::string& name, float fadeOut, float fadeIn,
                          engine::Color color);
    /// A fade to the scene last named (none while the name is empty).
    void StartFade(float fadeOut, float fadeIn, engine::Color color);

    /// The scene to reach; kept after use.
    const std::string& levelName() const { return m_LevelName; }

    ENGINE_COMPONENT_NAME(AutoFade)

  protected:
    void Awake() override;
    void OnDestroy() override;
    bool wantsUpdates() const override { return false; }

  private:
    engine::Routine Fade(float fadeOut, float fadeIn, engine::Color color);

    static engine::Ref<AutoFade> m_Instance;
    std::string m_LevelName;
};

}  // namespace salon
