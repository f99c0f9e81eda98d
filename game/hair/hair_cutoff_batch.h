#pragma once
// Draws every falling cut-off piece of the scene from one mesh, so a cut that drops dozens of
// pieces costs one draw. The pieces keep their own objects, meshes and fall; after they have
// moved each frame the batch puts their meshes together where they are now, and a piece that
// has landed is left out from the frame it is removed.
//
// Pieces are drawn no deeper than the hair in front of the head, so a lock cut from hair
// hanging over the shoulders falls in front of the body and chair instead of behind them.
// Only a piece of the hair behind the head that was cut where the head hid it keeps its depth
// (it would pop out in front of the face); those come first in the mesh, the others over them.
#include <glm/glm.hpp>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Mesh;
class MeshRenderer;
}  // namespace engine

namespace salon {

class HairCutoff;

class HairCutoffBatch : public engine::Component {
  public:
    /// Name of the batch's object at the scene root.
    static constexpr const char* kObjectName = "HairCutoffs";

    /// The scene's batch, made when there is none yet.
    static HairCutoffBatch* InScene();

    /// World z of the hair in front of the head, in front of the customer's body and chair; and
    /// the ellipse (world x-y) in which the head hides what is behind it, no head for radii 0.
    /// The holder sets them.
    float frontDepth = -std::numeric_limits<float>::infinity();
    glm::vec2 headCentre{0.0f};
    glm::vec2 headRadii{0.0f};

    /// Draws `piece` from the next rebuild on, as long as it falls.
    void Add(HairCutoff* piece);
    /// Whether the next piece is drawn mirrored: every other one is.
    bool TakeMirrorTurn() { return (_mirrorTurns++ % 2) == 1; }
    /// Puts the live pieces' meshes together as they are placed now; runs after every frame's
    /// motion by itself.
    void Rebuild();

    /// The pieces drawn by the last rebuild, and what they were drawn from.
    int pieceCount() const { return _drawn; }
    const std::shared_ptr<engine::Mesh>& mesh() const { return _mesh; }
    engine::MeshRenderer* meshRenderer() const;

    ENGINE_COMPONENT_NAME(HairCutoffBatch)

  protected:
    void Awake() override;
    void LateUpdate() override { Rebuild(); }

  private:
    struct Falling {
        engine::Ref<HairCutoff> piece;
        bool inFront;  // drawn no deeper than frontDepth
    };
    bool HiddenByHead(const glm::vec3& at) const;
    void Append(const Falling& falling, const glm::mat4& worldToBatch);

    std::vector<Falling> _pieces;
    std::shared_ptr<engine::Mesh> _mesh;
    engine::Ref<engine::MeshRenderer> _renderer;
    int _drawn = 0;
    unsigned _mirrorTurns = 0;
    // Kept between frames so a rebuild allocates only when the batch grows.
    std::vector<glm::vec3> _vertices;
    std::vector<engine::Color32> _colors;
    std::vector<glm::vec2> _uv;
    std::vector<int> _triangles;
};

}  // namespace salon
