#pragma once
// The wallpaper behind the customer in the photo booth, on the object "Wallpaper" with its
// WallpaperButton. A tap rolls the wallpaper up (`animatedWallpaper`'s clip "wallpaper_up"),
// swaps in the next of the six pictures "PhotoBooth/Textures/PhotoBoothBg1".."6" and rolls it
// down again; a tap while it rolls up is ignored, one while it rolls down starts the next
// change at once. A picture from the photo album can take the pictures' place
// (DidSelectPhoto, a PNG file); there is no live camera image on this platform.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/photobooth/wallpaper_state.h"
#include "game/table/photo_page_listener.h"

namespace engine {
class GameObject;
class Material;
class Texture2D;
}  // namespace engine

namespace salon {

class WallpaperManager : public engine::Component, public PhotoPageListener {
  public:
    /// The pictures, numbered from 1.
    static constexpr int kPictureCount = 6;
    static constexpr const char* kRollClip = "wallpaper_up";

    /// Carries the roll-up clip.
    engine::Ref<engine::GameObject> animatedWallpaper;
    /// A change started by a tap is under way.
    bool isAnimating = false;
    /// A new source may be asked for; false while the wallpaper rolls up and while an album
    /// picture loads.
    bool canCancel = true;
    /// Number of the next picture, 1..kPictureCount.
    int materialIndex = 1;
    /// The material of "PhotoBoothWallpaper".
    std::shared_ptr<engine::Material> wallpaperMaterial;
    /// Present only while an album picture is shown.
    std::shared_ptr<engine::Texture2D> photoRollTexture;
    WallpaperState wallpaperState = kNormal;

    /// Shows picture materialIndex (and names it in currentBackgroundName), then moves the
    /// index on, from kPictureCount back to 1.
    void ChangeTexture();
    /// The tap: roll up, next picture, roll down (only while canCancel is set).
    void AnimateNormalTextureChange();
    void toggleNormalTexture();
    /// Switching drops the album picture.
    void setTextureState(WallpaperState newState);
    void resetPhotorollTexture();
    /// There is no device camera here: logged, nothing changes.
    void startWebcam();
    /// Asks for the photo picker (Screenshot::LoadImageFromPhotoRoll).
    void showPhotoRoll();
    /// The picker's answer: the path of a PNG file, shown in place of the pictures.
    void DidSelectPhoto(const std::string& message);
    /// Nothing to pause or resume: only a live camera image would be.
    void isOnPhotoPage(bool isOnPage) override;

    ENGINE_COMPONENT_NAME(WallpaperManager)
    void Reflect(engine::Archive& archive) override;

  protected:
    void Start() override;
    void Update() override;

  private:
    engine::Routine animateWallpaperUp();
    engine::Routine animateWallpaperDown();
    engine::Routine animatedTextureChange();
    engine::Routine animatePhotoRoll(std::string path);
    /// Plays the roll clip in `speed`'s direction and waits until it has stopped.
    engine::Routine PlayRoll(float speed);

    engine::RoutineHandle _change;
};

}  // namespace salon
