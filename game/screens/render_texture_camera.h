#pragma once
// Sits on a camera that draws into a texture and tells when a render asked for has been made:
// after StartRender, the first frame the camera draws sets didFinishRender.
//
// A scene file cannot name a render texture, so with `picture` set the camera is given a
// pooled square texture of `textureSize` pixels when it starts, shown on the picture's
// renderer, unless it has a target already.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace engine {
class Camera;
class RenderTexture;
}  // namespace engine

namespace salon {

class RenderTextureCamera : public engine::Component {
  public:
    bool shouldRender = false;
    bool didFinishRender = false;
    /// Object whose renderer shows what the camera draws; none leaves the target to code.
    engine::Ref<engine::GameObject> picture;
    /// Side of the texture made for `picture`, pixels.
    int textureSize = 256;

    void StartRender() { shouldRender = true; }

    ENGINE_COMPONENT_NAME(RenderTextureCamera)
    void Reflect(engine::Archive& archive) override;

  protected:
    void Start() override;
    void OnPostRender() override;
    void OnDestroy() override;

  private:
    /// The texture given to the camera here (returned to the pool when this goes).
    std::shared_ptr<engine::RenderTexture> _texture;
};

}  // namespace salon
