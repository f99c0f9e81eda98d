#pragma once
// The intro scene's one behaviour: it names the intro movie for the screen (the movie itself is
// not played), then goes straight on to the start screen, without a fade.
#include <string>

#include "engine/core/component.h"

namespace salon {

class IntroPlayer : public engine::Component {
  public:
    static constexpr const char* kLargeClip = "IntroMovie.mp4";
    static constexpr const char* kSmallClip = "IntroMovie_android.mp4";
    static constexpr const char* kNextScene = "StartScreen";
    static constexpr float kDelay = 0.1f;

    /// The clip for a screen of that many pixels: the large one from 1280 wide and over 844
    /// high.
    static const char* ClipFor(int width, int height);

    /// Chosen when the component starts.
    std::string clipName;

    ENGINE_COMPONENT_NAME(IntroPlayer)

  protected:
    void Start() override;

  private:
    engine::Routine LoadStartScreen();
};

}  // namespace salon
