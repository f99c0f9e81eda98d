#pragma once
// Registers the render components (Camera, MeshFilter, MeshRenderer, SkinnedMeshRenderer) for
// scene files and the state dump, and the loaders of the render assets (.png textures, .mesh
// meshes, .mat materials), so headless runs load them without a GL context. Called from
// RegisterEngineComponents; safe to call again.
namespace engine {

void RegisterRenderComponents();

}  // namespace engine
