#pragma once

namespace salon {

/// Registers the components of the screens and of the buttons they build on.
void RegisterScreensComponents();

}  // namespace salon
