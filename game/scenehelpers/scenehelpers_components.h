#pragma once
// Registers the scene helpers (ShowHideRenderer, AutoPlacement) for scene files.

namespace salon {

void RegisterSceneHelpersComponents();

}  // namespace salon
