#pragma once
// Process-wide rendering quality switches the game may flip.
namespace engine {

struct QualitySettings {
    /// Multisample count of the back buffer; 0 = off.
    static inline int antiAliasing = 0;
};

}  // namespace engine
