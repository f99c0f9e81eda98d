#pragma once
// Joins the strands' ribbon meshes into the one skinned mesh the whole head is drawn with.
// Lives on the holder's object only for the length of the set-up.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class Mesh;
}

namespace salon {

class Hair;

class MeshMerger : public engine::Component {
  public:
    /// Concatenates the ribbons' vertices, texture coordinates and colours in `strands` order
    /// (the order must stay exact: strand k's slice starts after the vertices of all strands
    /// before it) and offsets each strand's triangles by the vertices before it. Bone k is
    /// strand k's object with an identity bind pose; each vertex weighs 1.0 on its strand's
    /// bone alone. Bounds and normals are recomputed.
    std::shared_ptr<engine::Mesh> Merge(const std::vector<Hair*>& strands, std::string name) const;

    ENGINE_COMPONENT_NAME(MeshMerger)

  protected:
    bool wantsUpdates() const override { return false; }
};

}  // namespace salon
