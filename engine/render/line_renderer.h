#pragma once
// A line through n positions, drawn as a flat strip that turns its face to the camera: the
// shower's hose, for example. Width and colour run from the first position to the last.
// Positions are world positions, or with useWorldSpace off local to the object (moving with
// it). Fewer than two positions draw nothing.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/effect_mesh.h"
#include "engine/render/renderer.h"

namespace engine {

class LineRenderer final : public Renderer {
  public:
    /// Full widths in world units at the first and the last position.
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    bool useWorldSpace = true;

    /// Sets the number of positions; new ones start at the origin.
    void SetVertexCount(int count);
    int positionCount() const { return static_cast<int>(positions_.size()); }
    /// Out-of-range indices are ignored (GetPosition gives the origin) with a warning.
    void SetPosition(int index, const glm::vec3& position);
    glm::vec3 GetPosition(int index) const;
    void SetPositions(const std::vector<glm::vec3>& positions);
    void SetWidth(float start, float end);
    void SetColors(Color start, Color end);

    Bounds bounds() const override;
    bool PrepareDraw(const Camera& camera, RenderItem& item) override;

    ENGINE_COMPONENT_NAME(LineRenderer)
    /// The fields above by name; "positions" as a flat list x, y, z, x, y, z, ...
    void Reflect(Archive& archive) override;

  protected:
    void Awake() override;

  private:
    glm::vec3 WorldPosition(int index) const;
    bool IndexOk(int index, const char* what) const;

    std::vector<glm::vec3> positions_;
    std::vector<RibbonPoint> ribbon_;  // scratch, kept to spare a per-frame allocation
    EffectMesh geometry_;
};

}  // namespace engine
