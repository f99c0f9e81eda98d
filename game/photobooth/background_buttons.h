#pragma once
// The wallpaper's buttons ("Wallpaper", "PhotoRoll", "Webcam") hear no touch while a photo
// is taken and out: the camera button switches their colliders off, the photo on again.
namespace salon {

/// Enables or disables the collider of each of the three objects that exists.
void SetBackgroundButtonsTouchable(bool touchable);

}  // namespace salon
