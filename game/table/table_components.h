#pragma once
// Registers the tools table's components under their class names, so scene and prefab files
// can name them. Safe to call more than once.
namespace salon {

void RegisterTableComponents();

}  // namespace salon
