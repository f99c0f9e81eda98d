#pragma once
// On the photo camera "CameraPhoto": gives the camera a picture of its own to draw into and
// shows that picture on the printed photo (`picture`, an object with a renderer). The
// picture is made when the component wakes and lives as long as the camera.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

namespace salon {

class PhotoCameraTarget : public engine::Component {
  public:
    /// Size of the photo in pixels.
    int width = 512;
    int height = 512;
    /// The printed photo's picture: its renderer's material shows what the camera draws.
    engine::Ref<engine::GameObject> picture;

    ENGINE_COMPONENT_NAME(PhotoCameraTarget)
    void Reflect(engine::Archive& archive) override;

  protected:
    void Awake() override;
    bool wantsUpdates() const override { return false; }
};

}  // namespace salon
