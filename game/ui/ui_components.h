#pragma once

namespace salon {

/// Registers the button components for scene files.
void RegisterUiComponents();

}  // namespace salon
