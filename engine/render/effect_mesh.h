#pragma once
// The geometry that lines, trails and particles rebuild for every camera that draws them: a
// mesh of their own in world space plus the arrays it is filled from. The arrays keep their
// capacity, so once an effect has reached its largest size a rebuild allocates nothing, and
// the triangle list is handed over only when the number of points or quads changed.
#include <glm/glm.hpp>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/color.h"

namespace engine {

class Camera;
class Mesh;
class Renderer;
struct RenderItem;

/// Where a camera looks from, for geometry that faces it.
struct Viewer {
    glm::vec3 position{0.0f};
    glm::vec3 forward{0.0f, 0.0f, -1.0f};
    glm::vec3 right{1.0f, 0.0f, 0.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};
    bool orthographic = false;

    static Viewer Of(const Camera& camera);
    /// Unit vector from `point` towards the eye.
    glm::vec3 ToEye(const glm::vec3& point) const;
};

/// One point of a ribbon: its centre, full width, colour and texture coordinate along it.
struct RibbonPoint {
    glm::vec3 position{0.0f};
    float width = 0.1f;
    Color32 color{255, 255, 255, 255};
    float u = 0.0f;

    /// The point at `t` (0..1) of a ribbon whose width and colour run from start to end.
    static RibbonPoint Along(const glm::vec3& position, float t, float startWidth, float endWidth,
                             const Color& startColor, const Color& endColor);
};

class EffectMesh {
  public:
    EffectMesh();

    /// A strip through `points` that turns its face to `viewer`: two vertices per point (the
    /// first on the left of the direction of travel), two triangles per segment.
    void BuildRibbon(std::span<const RibbonPoint> points, const Viewer& viewer);

    /// Starts `quads` quads; write each with SetQuad, then Commit.
    void BeginQuads(int quads);
    /// Quad `index` around `center` with half-axes `right` and `up`, uv (0,0) at lower left.
    void SetQuad(int index, const glm::vec3& center, const glm::vec3& right, const glm::vec3& up,
                 Color32 color);
    /// Hands the arrays to the mesh, updates its bounds and points `item` at it (placed in
    /// world space already).
    void CommitTo(RenderItem& item);

    /// Makes room up front (vertex count), here and in the mesh, so frames up to that size
    /// never grow an array. Empties the geometry until the next build.
    void Reserve(int vertices);

    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }

  private:
    enum class Layout { None, Ribbon, Quads };
    void Resize(Layout layout, int vertices);

    std::shared_ptr<Mesh> mesh_;
    std::vector<glm::vec3> positions_;
    std::vector<Color32> colors_;
    std::vector<glm::vec2> uv_;
    std::vector<int> triangles_;
    Layout layout_ = Layout::None;
    bool trianglesChanged_ = false;
};

/// Gives an effect renderer without a material one that blends by alpha, so fading colours
/// show; a material set in code or a scene file is kept.
void UseTransparentMaterialUnlessSet(Renderer& renderer);

}  // namespace engine
