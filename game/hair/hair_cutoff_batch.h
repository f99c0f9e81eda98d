#pragma once
// Draws every falling cut-off piece of the scene from one mesh, so a cut that drops dozens of
// pieces costs one draw. The pieces keep their own objects, meshes and fall; after they have
// moved each frame the batch puts their meshes together where they are now, and a piece that
// has landed is left out from the frame it is removed.
#include <glm/glm.hpp>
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

    /// Draws `piece` from the next rebuild on, as long as it falls.
    void Add(HairCutoff* piece);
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
    std::vector<engine::Ref<HairCutoff>> _pieces;
    std::shared_ptr<engine::Mesh> _mesh;
    engine::Ref<engine::MeshRenderer> _renderer;
    int _drawn = 0;
    // Kept between frames so a rebuild allocates only when the batch grows.
    std::vector<glm::vec3> _vertices;
    std::vector<engine::Color32> _colors;
    std::vector<glm::vec2> _uv;
    std::vector<int> _triangles;
};

}  // namespace salon
