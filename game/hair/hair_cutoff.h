#pragma once
// The outer part of a strand that a cut, razor or shaver took off: a copy of that ribbon
// section in a mesh of its own that drops 2.8 below the strand, drifting a little and turning,
// and destroys itself when it lands (after 1.4 s). Independent of the strand once built. The
// scene's HairCutoffBatch draws it with all other pieces in one go; its own renderer stays off.
//
// The object falls and turns from the strand's root; the piece is drawn turning about its own
// middle, so a lock cut near the tip drops from where it was cut instead of swinging round
// the root over the head. Every other piece is drawn mirrored, so neighbouring locks cut
// together do not fall as one shape. A snippet from near the tip shows the lock's end squeezed
// into it, not the last rounded sliver of the texture, which alone reads as a bird in flight.
#include <glm/glm.hpp>
#include <memory>
#include <vector>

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
    /// Cut from the hair behind the head (the batch keeps such a piece behind the head when
    /// the head hid it).
    bool fromBackHair = false;

    /// Builds the piece from the strand's shared arrays and starts its fall. Call once, after
    /// lineRenderer and startIndex are set.
    void StartAnimating();
    /// Destroys the mesh, then the renderer parts, then the object.
    void RemoveMe();

    const std::shared_ptr<engine::Mesh>& mesh() const { return _mesh; }
    /// Where the piece's mesh is drawn now, world space: its middle where the strand had it,
    /// moved with the fall, turned about that middle and, for every other piece, mirrored.
    glm::mat4 DrawMatrix() const;
    bool mirrored() const { return _mirrored; }
    /// Texture coordinates it is drawn with: the mesh's, or for a snippet shorter than
    /// kShortestDrawnShare of the lock, stretched back from the tip to that share.
    const std::vector<glm::vec2>& drawnUV() const { return _drawnUV; }
    static constexpr float kShortestDrawnShare = 0.4f;
    /// The middle of the piece now, world space, and half its size in its own space (turning
    /// about z keeps the half depth what it is).
    glm::vec3 middle() const;
    glm::vec3 halfSize() const { return _halfSize; }

    ENGINE_COMPONENT_NAME(HairCutoff)

  protected:
    bool wantsUpdates() const override { return false; }

  private:
    void BuildMesh();

    std::shared_ptr<engine::Mesh> _mesh;
    std::vector<glm::vec2> _drawnUV;
    glm::vec3 _middle{0.0f};  // of the mesh, the piece's own space
    glm::vec3 _halfSize{0.0f};
    glm::vec3 _middleOffset{0.0f};  // from the object to the middle, world space, at the cut
    bool _mirrored = false;
};

}  // namespace salon
