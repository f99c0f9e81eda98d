// The small effects that belong to one strand: shave particles, water drips and the bubbles
// of its foam.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/render/particle_system.h"
#include "game/audio/sound_manager.h"
#include "game/hair/custom_line_renderer.h"
#include "game/hair/hair.h"
#include "game/hair/shampoo_particle.h"

namespace salon {

namespace {
constexpr double kEffectLife = 0.8;
constexpr double kBubblesLife = 2.0;

/// An instance of the effect at `path` whose particle effect sits at `position` and plays;
/// null (Resources has said why) when the effect is missing.
engine::GameObject* SpawnEffect(const char* path, const glm::vec3& position,
                                const engine::Color32* startColor) {
    engine::GameObject* effect = engine::Resources::Instantiate(path);
    if (!effect) return nullptr;
    if (auto* particles = effect->GetComponentInChildren<engine::ParticleSystem>()) {
        // Place and colour are set before Play, so the first particles already have them. The
        // position goes to the particle system's own transform, which may belong to a child of the
        // effect.
        particles->transform()->SetPosition(position);
        if (startColor) particles->settings.startColor = engine::Color::FromColor32(*startColor);
        particles->Play();
    }
    return effect;
}
}  // namespace

// Ends a shave or drip effect after kEffectLife and empties the member that held it. That member
// blocks the next effect of its kind, so resetting it is what lets the strand start another.
engine::Routine Hair::RemoveParticleAfterDelay(engine::Ref<engine::GameObject> effect,
                                               bool isDrip) {
    co_await engine::WaitForSeconds(kEffectLife);
    if (!effect || !effect->activeSelf()) co_return;
    // Hides the effect at once, whereas the object itself is only freed later by Destroy.
    effect->SetActive(false);
    engine::Destroy(effect.get());
    (isDrip ? dropParticleObject : particleObject).reset();
}

// Calls made while an effect is held are ignored: with calls at 0, 0.5 and 1 second, the second
// does nothing and the third starts a new effect, as the first was removed at 0.8.
void Hair::playParticleSystemAtPosition(const glm::vec3& position) {
    if (particleObject) return;
    engine::GameObject* effect = SpawnEffect("Particles/ShaveParticle", position, &baseColor);
    if (!effect) return;
    particleObject = effect;
    StartRoutine(RemoveParticleAfterDelay(effect, false));
}

void Hair::UpdateWetParticle() {
    // A wetFactor of exactly 0.35 gives no drip yet. The ribbon needs at least one point here,
    // because back() is read next.
    if (wetFactor <= 0.35f || dropParticleObject || isBackHair || !customLineRenderer) return;
    // Ribbon points are in the strand's local space, while SpawnEffect places the particles in the
    // world.
    const glm::vec3 tip = transform()->TransformPoint(customLineRenderer->m_Points.back().position);
    engine::GameObject* effect = SpawnEffect("Particles/DripDropFromHair", tip, nullptr);
    if (!effect) return;
    dropParticleObject = effect;
    // The holder is optional: without one the drip still plays and is still removed.
    if (engine::GameObject* holder = engine::GameObject::Find("BubbleParticlesHolder"))
        effect->transform()->SetParent(holder->transform(), true);
    StartRoutine(RemoveParticleAfterDelay(effect, true));
}

// The pop sound plays even if the effect has gone by then; only the Destroy depends on it.
engine::Routine Hair::PopBubblesAfterDelay(engine::Ref<engine::GameObject> effect) {
    co_await engine::WaitForSeconds(kBubblesLife);
    const int pop = engine::Random::Current().Range(1, 6);
    SoundManager::SharedInstance().PlaySoundClip("Sounds/shampoo_bubble_0" + std::to_string(pop));
    if (effect) engine::Destroy(effect.get());
}

void Hair::PlayShampooParticle() {
    // Only the strand's first bubble gives the place, so one burst stands for the whole foam.
    if (shampooParticles.empty() || isBackHair) return;
    const ShampooParticle* first = shampooParticles.front().get();
    if (!first || !first->shampooParticleSystem) return;
    const glm::vec3 at = first->shampooParticleSystem->transform()->position();
    engine::GameObject* effect = SpawnEffect("Particles/ShampooBubbleParticle", at, nullptr);
    if (effect) StartRoutine(PopBubblesAfterDelay(effect));
}

void Hair::RemoveShampoo() {
    // Runs only once shampooFactor has dropped below zero; at exactly zero the foam stays.
    if (shampooFactor >= 0.0f || shampooParticles.empty()) return;
    // Each bubble is told to end before clear drops the list's pointers to them.
    for (const auto& bubble : shampooParticles)
        if (bubble) bubble->Kill();
    shampooParticles.clear();
}

}  // namespace salon
