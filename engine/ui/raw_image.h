#pragma once
// A texture, or the part of it that uvRect names, stretched over the element's rectangle;
// for textures made at run time (photos, camera images).
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/ui/graphic.h"

namespace engine {

class RawImage : public Graphic {
  public:
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture);
    /// x, y, width, height in texture coordinates (0..1, v upward).
    glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    /// Makes the element as big as the texture is in pixels (nothing without a texture).
    void SetNativeSize();

    void PopulateMesh(UiMesh& mesh) override;

    ENGINE_COMPONENT_NAME(RawImage)
    void Reflect(Archive& archive) override;

  private:
    std::shared_ptr<Texture> texture_;
    std::string texturePath_;
};

}  // namespace engine
