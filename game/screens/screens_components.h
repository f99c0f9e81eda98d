#pragma once
// Registers the components of the screens around the salon (start screen, choosing a
// customer, scene changes) under their class names. Safe to call more than once.
namespace salon {

void RegisterScreensComponents();

}  // namespace salon
