#pragma once
// The button for a wallpaper from the photo album. Hidden when it starts unless
// dontHideButton is set; then it drives the WallpaperManager of wallpaperManagerHolder.
#include "game/photobooth/wallpaper_source_button.h"

namespace salon {

class PhotoRollButton : public WallpaperSourceButton {
  public:
    /// Scene data: keep the button on screen.
    bool dontHideButton = false;

    ENGINE_COMPONENT_NAME(PhotoRollButton)
    void Reflect(engine::Archive& archive) override;

  protected:
    void Start() override;
    void DidSelectButton() override;
};

}  // namespace salon
