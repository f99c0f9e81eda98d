#pragma once

namespace salon {

/// Registers the clock, the street and the radio under their class names.
void RegisterSurroundingsComponents();

}  // namespace salon
