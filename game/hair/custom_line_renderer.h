#pragma once
// One strand drawn as a flat ribbon: N points, two vertices per point, written into arrays
// that after set-up belong to the holder's merged hair mesh (at indexOffset). The texture
// coordinates pick one cell of the hair atlas: a curl/frizz frame or a stubble frame.
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/render/mesh.h"

namespace engine {
class Material;
}  // namespace engine

namespace salon {

/// Points of every strand's ribbon (N); a ribbon has two vertices per point.
inline constexpr int kPointsPerHair = 18;

struct CustomLineVertex {
    glm::vec3 position{0.0f};  // strand's local space
    engine::Color32 color;
};

using VertexArray = std::vector<glm::vec3>;
using ColorArray = std::vector<engine::Color32>;
using UVArray = std::vector<glm::vec2>;

class CustomLineRenderer : public engine::Component {
  public:
    /// The hair material, taken from the first ribbon created; cut-off pieces use it.
    static std::shared_ptr<engine::Material> mat;

    std::shared_ptr<engine::Mesh> m_Mesh;
    std::vector<int> m_Indices;
    std::vector<CustomLineVertex> m_Points;
    int index = 0;        // curl/frizz frame 0..127
    float width = 0.0f;   // half-width of the ribbon
    int indexOffset = 0;  // first vertex of this strand in the shared arrays
    bool flipped = false;
    float textureDy = 0.0f;  // 0.125 / (N - 1)
    int vertexCount = 0;     // N
    std::shared_ptr<VertexArray> vertices;
    std::shared_ptr<ColorArray> colors;
    std::shared_ptr<UVArray> uv;
    bool isInvisible = false;

    /// Builds the strand's own mesh for `aCount` points (at least two; fewer are refused
    /// with a warning).
    void SetVertexCount(int aCount);
    void SetPosition(int aIndex, const glm::vec3& aPosition);
    void SetColor(int aIndex, engine::Color32 aColor);
    /// Four-colour gradient over the strand, in thirds.
    void SetColor(engine::Color32 aStart, engine::Color32 aMiddle1, engine::Color32 aMiddle2,
                  engine::Color32 aEnd);
    void lerpFrom(engine::Color32 fromColor, engine::Color32 toColor, int startIndex,
                  int lastIndex);
    void updateCurls();
    void SetShavedFrame(int frame);
    void UpdateMesh();

    /// The arrays written since the last call (engine::Mesh::Attribute bits: positions,
    /// colours, texture coordinates), and forgets them: whoever hands the shared arrays to the
    /// mesh asks, so only what changed is handed over.
    std::uint32_t TakeChangedArrays();

    ENGINE_COMPONENT_NAME(CustomLineRenderer)

  protected:
    void Awake() override;
    bool wantsUpdates() const override { return false; }

  private:
    void SetPointCount(int count);

    std::uint32_t _changedArrays = 0;
};

}  // namespace salon
