#pragma once
// Registers the parental gate's components for scene and prefab files.

namespace salon {

void RegisterParentalComponents();

}  // namespace salon
