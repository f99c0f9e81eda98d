#pragma once
// Registers the decorations' components under their class names, so scene and prefab files
// can name them. Safe to call more than once.
namespace salon {

void RegisterAccessoryComponents();

}  // namespace salon
