/*
 * Keeps a mesh together with the resource path it came from; a mesh set from code has no path.
 */
#include "engine/render/mesh_filter.h"

#include "engine/core/archive.h"
#include "engine/core/resources.h"
#include "engine/render/mesh.h"

namespace engine {

void MeshFilter::SetMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    meshPath_.clear();
}

void MeshFilter::Reflect(Archive& a) {
    std::string path = meshPath_;
    a.Field("mesh", path);
    if (!a.isReading() || path == meshPath_) return;
    SetMesh(path.empty() ? nullptr : Resources::Load<Mesh>(path));
    // Stored after SetMesh, which clears it. A path that failed to load is kept too, so reading it
    // again does not retry.
    meshPath_ = std::move(path);
}

}  // namespace engine
