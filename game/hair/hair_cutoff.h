#pragma once
// The outer part of a strand that a cut, razor or shaver took off: a copy of that ribbon
// section in a mesh of its own that drops 2.8 below the strand, drifting a little and turning,
// and destroys itself when it lands (after 1.4 s). Independent of the strand once built. The
// scene's HairCutoffBatch draws it with all other pieces in one go; its own renderer stays off.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Mesh;
}

namespace salon {

class CustomLineRenderer;
class HairCutoffBatch;

class HairCutoff : public engine::Component {
  public:
    static constexpr float kFallHeight = 2.8f;
    static constexpr float kFallTime = 1.4f;
    static constexpr float kTurnTime = 1.0f;

    /// Ribbon of the strand that was cut.
    engine::Ref<CustomLineRenderer> lineRenderer;
    /// First ribbon vertex of the piece, relative to the strand (2 · point index).
    int startIndex = 0;
    /// The ribbon's indexOffset when the piece was made.
    int indexOffset = 0;
    /// Draws the piece; the scene's when none is given.
    engine::Ref<HairCutoffBatch> batch;

    /// Builds the piece from the strand's shared arrays and starts its fall. Call once, after
    /// lineRenderer and startIndex are set.
    void StartAnimating();
    /// Destroys the mesh, then the renderer parts, then the object.
    void RemoveMe();

    const std::shared_ptr<engine::Mesh>& mesh() const { return _mesh; }

    ENGINE_COMPONENT_NAME(HairCutoff)

  protected:
    bool wantsUpdates() const override { return false; }

  private:
    void BuildMesh();

    std::shared_ptr<engine::Mesh> _mesh;
};

}  // namespace salon
