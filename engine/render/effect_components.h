#pragma once
// Registers the line, trail and particle renderers for scene files and the state dump, and the
// ".particles" loaders (called from RegisterEngineComponents).
namespace engine {

void RegisterEffectComponents();

}  // namespace engine
