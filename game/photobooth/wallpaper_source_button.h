#pragma once
// Base of the buttons that would give the wallpaper another source than the six pictures
// (the photo album, a live camera): they drive the WallpaperManager of another object.
#include "engine/core/object.h"
#include "game/table/tools_table_button.h"

namespace engine {
class GameObject;
}

namespace salon {

class WallpaperManager;

class WallpaperSourceButton : public ToolsTableButton {
  public:
    /// The object whose WallpaperManager the button drives (scene data).
    engine::Ref<engine::GameObject> wallpaperManagerHolder;
    engine::Ref<WallpaperManager> manager;

    void Reflect(engine::Archive& archive) override;
};

}  // namespace salon
