#pragma once
// Draws the mesh of the MeshFilter on the same object with its materials, placed by the
// object's transform. Without a filter or a mesh it draws nothing.
#include "engine/render/renderer.h"

namespace engine {

class MeshRenderer final : public Renderer {
  public:
    Bounds bounds() const override;
    bool PrepareDraw(const Camera& camera, RenderItem& item) override;

    ENGINE_COMPONENT_NAME(MeshRenderer)

  private:
    const Mesh* FilterMesh() const;
};

}  // namespace engine
