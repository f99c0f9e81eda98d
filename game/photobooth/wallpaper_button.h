#pragma once
// The tap on the wallpaper: the next picture, through the WallpaperManager on this object.
#include "engine/core/object.h"
#include "game/table/tools_table_button.h"

namespace salon {

class WallpaperManager;

class WallpaperButton : public ToolsTableButton {
  public:
    /// Scene data: the button hears nothing.
    bool IgnoresTouch = false;
    /// The manager on this object, found at start.
    engine::Ref<WallpaperManager> manager;

    ENGINE_COMPONENT_NAME(WallpaperButton)
    void Reflect(engine::Archive& archive) override;

  protected:
    void Start() override;
    void DidSelectButton() override;
};

}  // namespace salon
