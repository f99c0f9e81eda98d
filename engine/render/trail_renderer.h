#pragma once
// A trail behind a moving object (the scissors' sparkle): after each frame's moves (in
// LateUpdate) the object's world position is added as a point once it is minVertexDistance
// from the last one. Each point lives `time` seconds, its width and colour going from the
// start values (new) to the end values (old, transparent by default), so the trail fades
// behind the object. The newest end always reaches the object where it is now.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/effect_mesh.h"
#include "engine/render/renderer.h"

namespace engine {

class TrailRenderer final : public Renderer {
  public:
    /// Seconds a point lives.
    float time = 0.5f;
    float startWidth = 0.1f;
    float endWidth = 0.0f;
    Color startColor = Color::White();
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    /// World distance the object moves before a new point is added.
    float minVertexDistance = 0.05f;
    /// While false no points are added; those there fade as usual.
    bool emitting = true;

    /// Drops every point (say, before a new stroke, so the trail does not jump there).
    void Clear();
    /// Points that are alive, oldest first (the object's current position not counted).
    int positionCount() const { return static_cast<int>(points_.size()); }
    glm::vec3 GetPosition(int index) const;
    /// Seconds since point `index` was added.
    float AgeOf(int index) const;

    Bounds bounds() const override;
    bool PrepareDraw(const Camera& camera, RenderItem& item) override;

    ENGINE_COMPONENT_NAME(TrailRenderer)
    void Reflect(Archive& archive) override;

  protected:
    void Awake() override;
    void LateUpdate() override;
    bool wantsUpdates() const override { return true; }

  private:
    struct Point {
        glm::vec3 position;
        double born;
    };

    double Now() const;
    void DropExpired(double now);

    std::vector<Point> points_;
    std::vector<RibbonPoint> ribbon_;  // scratch, kept to spare a per-frame allocation
    EffectMesh geometry_;
};

}  // namespace engine
