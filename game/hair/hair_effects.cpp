// The small effects that belong to one strand: shave particles, water drips, shampoo
// bubbles, and the decorations and foam that leave with a cut.
//
// The engine has no particle effects yet, and foam blobs and decorations have no classes yet:
// until they do, the purely visual effects stay silent and the foam and decoration lists
// cannot be filled, so there is nothing for these to do beyond their guards.
#include "game/hair/hair.h"

namespace salon {

void Hair::PlayShampooParticle() {
    if (shampooParticles.empty() || isBackHair) return;
}

void Hair::UpdateWetParticle() {
    if (wetFactor <= 0.35f || dropParticleObject || isBackHair) return;
}

void Hair::playParticleSystemAtPosition(const glm::vec3& position) {
    if (particleObject) return;
}

void Hair::tryRemoveAccessoriesAboveIndex(int index) {
    if (accessories.empty()) return;
}

void Hair::RemoveShampoo() {
    if (shampooFactor >= 0.0f || shampooParticles.empty()) return;
}

}  // namespace salon
