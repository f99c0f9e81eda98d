#pragma once
// What the photo booth's wallpaper shows.
#include <cstdint>

namespace salon {

enum WallpaperState : std::int32_t {
    kNormal = 0,     ///< one of the six pictures
    kWebcam = 1,     ///< the live image of a device camera
    kPhotoRoll = 2,  ///< a picture from the photo album
};

}  // namespace salon
