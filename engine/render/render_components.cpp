/*
 * Makes the render component types and asset loaders known through one plain run of registration
 * calls; it creates no RenderDevice and issues no GL call of its own, so nothing here depends on a
 * window.
 */
#include "engine/render/render_components.h"

#include "engine/core/component_registry.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_file.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/texture_2d.h"

namespace engine {

void RegisterRenderComponents() {
    ComponentRegistry::Register<Camera>();
    ComponentRegistry::Register<MeshFilter>();
    ComponentRegistry::Register<MeshRenderer>();
    ComponentRegistry::Register<SkinnedMeshRenderer>();
    Texture2D::RegisterLoader();
    RegisterMeshLoader();
    Material::RegisterLoader();
}

}  // namespace engine
