#pragma once
// Keeps the printed photo bright while the rest of the salon is dimmed behind it. The dimming
// is a quad over the finished frame, which would cover the photo too; so while the photo is
// out a camera that sees only the print's layer draws it, from the main camera's point of
// view, into a picture of the screen's size, and the Flash lays that picture over its
// dimming (Draw). On "photobooth_photo".
#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Camera;
class Material;
class RenderTexture;
}  // namespace engine

namespace salon {

class PhotoOverDimming : public engine::Component {
  public:
    /// The layer of the print's objects (scene data).
    int printLayer = 13;

    /// Queues this frame's picture of the print over the screen; nothing while the photo is in.
    void Draw();

    ENGINE_COMPONENT_NAME(PhotoOverDimming)
    void Reflect(engine::Archive& archive) override;

  protected:
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    /// Follows the main camera while the photo is out, off otherwise.
    void KeepInStep(bool photoOut);
    void ReleasePicture();

    engine::Ref<engine::Camera> _camera;
    std::shared_ptr<engine::RenderTexture> _picture;
    std::shared_ptr<engine::Material> _material;
};

}  // namespace salon
