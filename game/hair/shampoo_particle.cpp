/*
 * Keeps a foam plane on a strand's ribbon point, tints it and takes it away again. Start makes the
 * plane as a child, and LateUpdate moves it each frame once the strand has moved. Kill starts the
 * Pop routine, which plays the ending, sets killed and destroys plane and bubble. The other
 * methods do nothing while there is no plane.
 */
#include "game/hair/shampoo_particle.h"

#include "engine/anim/animation.h"
#include "engine/core/archive.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/particle_system.h"
#include "game/hair/custom_line_renderer.h"
#include "game/hair/hair.h"

namespace salon {

namespace {
constexpr int kTintedVertices = 4;
constexpr float kPastel = 0.7f;
constexpr float kTintStep = 0.1f;

// Holds the object by handle across the wait, since it may be destroyed before the time is up.
engine::Routine DestroyAfter(engine::Ref<engine::GameObject> object, double seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (object) engine::Destroy(object.get());
}
}  // namespace

void ShampooParticle::Start() {
    shampooParticleSystem = engine::Resources::Instantiate("Hair/ShampooPlane", transform());
    auto& random = engine::Random::Current();
    const float s = 0.4f + 0.7f * random.value();
    transform()->SetLocalScale({s, s, 1.0f});
    zOffset = 0.009f + 0.0001f * random.value();
}

void ShampooParticle::LateUpdate() {
    // The plane may linger after Pop has asked for its destruction; killed stops it from being
    // moved meanwhile.
    if (killed || !shampooParticleSystem) return;
    const Hair* hair = objectToFollow.get();
    const CustomLineRenderer* ribbon = hair ? hair->customLineRenderer.get() : nullptr;
    if (!ribbon || pointIndex < 0 || pointIndex >= static_cast<int>(ribbon->m_Points.size()))
        return;
    const glm::vec3 point =
        ribbon->transform()->TransformPoint(ribbon->m_Points[pointIndex].position);
    // A world depth that ignores the point's own z: about 0.099 for front hair and 0.099 - 0.13 =
    // -0.031 for back hair.
    const float z = zOffset + kFrontDepth - (hair->isBackHair ? kBackHairDepth : 0.0f);
    shampooParticleSystem->transform()->SetPosition({point.x, point.y, z});
}

engine::Animation* ShampooParticle::PlaneAnimation() const {
    return shampooParticleSystem ? shampooParticleSystem->GetComponent<engine::Animation>()
                                 : nullptr;
}

void ShampooParticle::Paint(engine::Color color) {
    auto* filter = shampooParticleSystem
                       ? shampooParticleSystem->GetComponentInChildren<engine::MeshFilter>()
                       : nullptr;
    if (!filter || !filter->mesh()) return;
    // Later calls go on tinting the same copy, so the steps add up.
    if (!_paintedMesh) {
        _paintedMesh = std::make_shared<engine::Mesh>(*filter->mesh());
        filter->SetMesh(_paintedMesh);
    }
    const engine::Color target = engine::Color::Lerp(color, engine::Color::White(), kPastel);
    std::vector<engine::Color> colors = _paintedMesh->colors();
    // Each call covers a tenth of what is left, so the target is approached but not reached. With
    // a target channel of 0.7, a vertex at 1.0 goes to 0.97, then 0.943.
    for (int i = 0; i < kTintedVertices && i < static_cast<int>(colors.size()); ++i)
        colors[i] = engine::Color::Lerp(colors[i], target, kTintStep);
    _paintedMesh->SetColors(colors);
}

void ShampooParticle::Bounce() {
    engine::Animation* animation = PlaneAnimation();
    if (animation && !animation->isPlaying()) animation->Play("shampoo_bounce");
}

void ShampooParticle::Kill() {
    if (willBeKilled) return;
    // Set before the routine starts, so a repeated Kill during the wait cannot start a second Pop.
    willBeKilled = true;
    StartRoutine(Pop());
}

engine::Routine ShampooParticle::Pop() {
    auto& random = engine::Random::Current();
    co_await engine::WaitForSeconds(random.value() * kPopSpread);
    // Must come before the plane is destroyed, as the burst takes its position from it.
    if (random.value() > 0.9f) SpawnBurst();
    if (engine::Animation* animation = PlaneAnimation()) animation->Play("shampoo_destroy");
    co_await engine::WaitForSeconds(kPopTime);
    killed = true;
    if (shampooParticleSystem) engine::Destroy(shampooParticleSystem.get());
    engine::Destroy(gameObject());
}

void ShampooParticle::SpawnBurst() {
    if (!shampooParticleSystem) return;
    engine::GameObject* burst = engine::Resources::Instantiate("Particles/ShampooParticle");
    if (!burst) return;
    burst->transform()->SetPosition(shampooParticleSystem->transform()->position());
    // The burst outlives this bubble, so it keeps its own clock.
    if (auto* particles = burst->GetComponentInChildren<engine::ParticleSystem>())
        particles->StartRoutine(DestroyAfter(burst, kBurstLife));
    else
        engine::Destroy(burst);
}

void ShampooParticle::Reflect(engine::Archive& a) {
    a.Field("pointIndex", pointIndex);
    a.Field("killed", killed);
    a.Field("willBeKilled", willBeKilled);
    a.Field("zOffset", zOffset);
}

}  // namespace salon
