#pragma once
// Draws a frame's UiMesh over the back buffer or into a render texture through the render
// device: one draw call per batch, alpha blended, no depth. Each batch keeps its own mesh and
// material from frame to frame, and a batch whose quads did not change uploads nothing.
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/color.h"

namespace engine {

class Material;
class Mesh;
class RenderDevice;
class RenderTexture;
class UiMesh;

class UiRenderer {
  public:
    explicit UiRenderer(RenderDevice& device);
    ~UiRenderer();

    /// Draws into `target` (null: the back buffer) of `width` x `height` pixels, origin at
    /// the lower left.
    void Draw(const UiMesh& mesh, int width, int height, const RenderTexture* target = nullptr);

  private:
    struct Slot {
        std::shared_ptr<Mesh> mesh;
        std::shared_ptr<Material> material;
    };
    void Fill(Mesh& target, const UiMesh& source, int firstVertex, int vertexCount);

    RenderDevice& device_;
    std::vector<Slot> slots_;
    std::vector<glm::vec3> positions_;
    std::vector<Color32> colors_;
    std::vector<glm::vec2> uvs_;
    std::vector<int> triangles_;
};

}  // namespace engine
