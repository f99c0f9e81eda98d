#pragma once
// Holds the mesh that a MeshRenderer on the same object draws. The mesh is shared: a mesh
// loaded from a file is the same object for every filter that loads it, so code that edits a
// mesh gives the filter a mesh of its own first (SetMesh(std::make_shared<Mesh>())).
#include <memory>
#include <string>

#include "engine/core/component.h"

namespace engine {

class Mesh;

class MeshFilter final : public Component {
  public:
    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<Mesh> mesh);

    ENGINE_COMPONENT_NAME(MeshFilter)
    /// "mesh": the resource path of a .mesh file.
    void Reflect(Archive& archive) override;

  protected:
    bool wantsUpdates() const override { return false; }

  private:
    std::shared_ptr<Mesh> mesh_;
    std::string meshPath_;
};

}  // namespace engine
