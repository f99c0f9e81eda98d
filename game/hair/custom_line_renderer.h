#pragma once
// One strand drawn as a flat ribbon: N points, two vertices per point, written into arrays
// that after set-up belong to the holder's merged hair mesh (at indexOffset). The texture
// coordinates pick one cell of the hair atlas: a curl/frizz frame or a stubble frame. On a
// curl/frizz frame the ribbon is only as wide as the frame's lock (LockSpansOf): its vertices
// stay on the cross-sections of the full-width ribbon, with the texture coordinates that they
// have there, so the lock lies where it would.
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/render/mesh.h"
#include "game/hair/lock_spans.h"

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

    /// Vertices and texture coordinates first .. first + count − 1 of the shared arrays (all
    /// of this strand's) as they are at the ribbon's whole width, as a cut piece takes them: it
    /// stretches its texture along, which the trim would no longer fit.
    void WholeWidthSlice(int first, int count, std::vector<glm::vec3>& outVertices,
                         std::vector<glm::vec2>& outUV) const;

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
    /// Trims each vertex pair to its lock span (_lock) where the quads on both sides of it are
    /// flat, to the whole width elsewhere, and writes those spans' texture coordinates.
    void Retrim();
    /// Back to the whole width from the spans the pairs have (TrimOf).
    void WidenToWholeWidth();
    /// Trims whole-width pairs (see Retrim).
    void TrimToLock();
    /// Keeps which pairs a trim took to _lock (1) and rewrites the texture coordinates of those
    /// whose span changed.
    void TakeTrim(const std::uint8_t* trimmed);
    bool HasRibbonArrays() const;
    LockSpan TrimOf(int i) const;
    void SetSpanUV(int i, LockSpan span);

    // The frame's lock spans, one per point, shared by every ribbon on that frame (so a rebuild
    // finds them in the cache); null: not trimmed.
    std::shared_ptr<const LockSpan> _lock;
    // The spans the pairs have: per point 1 for _trimLock's, 0 for the whole width; empty: the
    // whole width everywhere.
    std::vector<std::uint8_t> _trimmed;
    std::shared_ptr<const LockSpan> _trimLock;

    std::uint32_t _changedArrays = 0;
};

}  // namespace salon
