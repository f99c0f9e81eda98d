#pragma once
// Registers the saved-style components under their class names. Safe to call more than once.
namespace salon {

void RegisterStylesComponents();

}  // namespace salon
