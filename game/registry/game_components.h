#pragma once
// Registers every component of the game under its class name, so that scene and prefab files
// can name them. Each game folder keeps its own list; this calls them all.

namespace salon {

void RegisterGameComponents();

}  // namespace salon
