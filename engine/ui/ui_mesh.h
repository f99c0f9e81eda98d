#pragma once
// The quads of one frame of user interface, in draw order and in screen pixels, grouped into
// runs that share a texture (one draw call each). Filled by the graphics, drawn by
// UiRenderer; Clear keeps every buffer's capacity, so a steady screen allocates nothing.
#include <array>
#include <glm/glm.hpp>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/ui/rect.h"

namespace engine {

class Texture;

struct UiVertex {
    glm::vec3 position;
    Color32 color;
    glm::vec2 uv;
    bool operator==(const UiVertex&) const = default;
};

/// Consecutive quads sampling the same texture (null: plain white).
struct UiBatch {
    std::shared_ptr<Texture> texture;
    int firstVertex = 0;
    int vertexCount = 0;
};

class UiMesh {
  public:
    void Clear();
    /// Quads added from now on are cut to `clip` (screen pixels); null stops clipping.
    /// Axis-aligned quads are cut exactly (texture coordinates follow); turned ones are only
    /// dropped when they lie wholly outside.
    void SetClip(const Rect* clip);

    /// Corners lower left, upper left, upper right, lower right; uvMin at the lower left.
    void AddQuad(const std::shared_ptr<Texture>& texture, const std::array<glm::vec3, 4>& corners,
                 glm::vec2 uvMin, glm::vec2 uvMax, Color32 color);
    /// A rectangle of an element's own space placed by its local-to-world matrix.
    void AddRect(const std::shared_ptr<Texture>& texture, const glm::mat4& localToWorld,
                 const Rect& local, glm::vec2 uvMin, glm::vec2 uvMax, Color32 color);

    /// Four per quad: lower left, upper left, upper right, lower right.
    const std::vector<UiVertex>& vertices() const { return vertices_; }
    std::span<const UiBatch> batches() const { return {batches_.data(), std::size_t(batchCount_)}; }
    int quadCount() const { return static_cast<int>(vertices_.size() / 4); }

  private:
    void Append(const std::shared_ptr<Texture>& texture, const std::array<glm::vec3, 4>& corners,
                glm::vec2 uvMin, glm::vec2 uvMax, Color32 color);

    std::vector<UiVertex> vertices_;
    std::vector<UiBatch> batches_;
    int batchCount_ = 0;  // batches_ keeps spent entries so their texture handles are reused
    Rect clip_;
    bool clipping_ = false;
};

}  // namespace engine
