#pragma once
// The camera on the photo page of the tools table, the object "Camera". A tap takes a photo
// of the customer: the screen flashes white, the customer pulls a photo face and stops
// following the finger, the photo camera "CameraPhoto" draws once into the printed photo's
// picture (saved to the photo album unless the setting "save_snapshots_enabled" is 0), and
// kPhotoOutDelay later the photo slides out of "photobooth_photo". One photo at a time: a
// press is ignored while the Flash or the photo is still out.
#include <glm/glm.hpp>

#include "engine/core/routine.h"
#include "game/table/tools_table_button.h"

namespace salon {

class CameraButton : public ToolsTableButton {
  public:
    /// Presses closer together than this many frames take one photo.
    static constexpr int kFramesBetweenPhotos = 60;
    /// A tap counts only if the main camera moved at most this far since the finger landed
    /// (the table may have been dragged from the button).
    static constexpr float kStillCamera = 0.05f;
    /// Seconds from the press to the photo, so the flash covers the screen first.
    static constexpr float kSnapshotDelay = 0.05f;
    /// Seconds from the photo to its sliding out.
    static constexpr float kPhotoOutDelay = 1.5f;

    /// Frame number of the last accepted press.
    int lastFrame = -1000;
    /// The main camera's world position when the finger landed.
    glm::vec3 positionWhenPressed{0.0f};

    /// The photo sequence, unless a photo was taken too recently or is still out.
    void Action();

    ENGINE_COMPONENT_NAME(CameraButton)
    void Reflect(engine::Archive& archive) override;

  protected:
    void Start() override;
    void ButtonHighlighted() override;
    void DidSelectButton() override;

  private:
    engine::Routine TakeSnapshot();
    engine::Routine animatePhoto();
};

}  // namespace salon
