// The small effects that belong to one strand: shave particles, water drips, shampoo
// bubbles, the falling cut-off piece, and the decorations and foam that leave with a cut.
#include "game/hair/hair.h"

namespace salon {

void Hair::PlayShampooParticle() {
    if (shampooParticles.empty() || isBackHair) return;
}

void Hair::UpdateWetParticle() {
    if (wetFactor <= 0.35f || dropParticleObject || isBackHair) return;
}

}  // namespace salon
