#pragma once
// Where a taken photo leaves the game: into the user's photo album as a PNG. A photo that
// cannot be read back or written is logged and lost; the game goes on.
#include <string>

namespace engine {
class RenderTexture;
}

namespace salon {

class Screenshot {
  public:
    /// Saves the picture the photo camera drew into `texture` (engine::PhotoAlbum).
    static void SaveScreenshot(const engine::RenderTexture& texture);
    /// Would open the device's photo picker, which would report the chosen file to
    /// DidSelectPhoto of the WallpaperManager on the object `objectName`. There is no
    /// picker here: it only says so in the log.
    static void LoadImageFromPhotoRoll(const std::string& objectName);
};

}  // namespace salon
