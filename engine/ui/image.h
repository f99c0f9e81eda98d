#pragma once
// A texture (or, without one, plain colour) filling the element's rectangle. With
// preserveAspect the texture keeps its proportions inside the rectangle, placed by the pivot.
#include <memory>
#include <string>

#include "engine/ui/graphic.h"

namespace engine {

class Image : public Graphic {
  public:
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture);
    bool preserveAspect = false;

    void PopulateMesh(UiMesh& mesh) override;

    ENGINE_COMPONENT_NAME(Image)
    void Reflect(Archive& archive) override;

  private:
    std::shared_ptr<Texture> texture_;
    std::string texturePath_;
};

}  // namespace engine
