#pragma once
// Registers the animation player for scene files and the state dump, and the .anim clip loader
// (called from RegisterEngineComponents).
namespace engine {

void RegisterAnimComponents();

}  // namespace engine
