#pragma once
// Registers the collider types for scene files and the state dump (called from
// RegisterEngineComponents).
namespace engine {

void RegisterPhysicsComponents();

}  // namespace engine
