#pragma once
// The button for the live camera wallpaper. There is no live camera image to offer, so the
// button hides itself when it starts.
#include "game/photobooth/wallpaper_source_button.h"

namespace salon {

class WebcamButton : public WallpaperSourceButton {
  public:
    ENGINE_COMPONENT_NAME(WebcamButton)

  protected:
    void Start() override;
    void DidSelectButton() override;
};

}  // namespace salon
