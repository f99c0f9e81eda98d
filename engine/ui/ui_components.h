#pragma once
// Registers the user-interface components for scene files and the state dump.
namespace engine {

void RegisterUiComponents();

}  // namespace engine
