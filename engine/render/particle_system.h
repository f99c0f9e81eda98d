#pragma once
// A CPU particle effect: emits quads from its object at a rate and in bursts, moves them with
// their speed and gravity in world space (they stay where they were emitted when the object
// moves on), and draws them facing the camera, sized and faded over their lives. The look and
// emission are `settings` (particle_settings.h), which scene files give inline, by an
// "effect" file, or both (inline fields win).
//
//   auto* steam = GameObject::Find("CurlSteamParticle")->GetComponent<ParticleSystem>();
//   steam->settings.emissionRate = 8.0f;
//   if (!steam->isPlaying()) steam->Play();
//   steam->Stop();   // no new particles; the ones in flight live out their lives
//
// Random draws come from the engine's generator, so a fixed seed repeats an effect exactly.
// Nothing is allocated per frame once the effect has reached its largest particle count.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/render/effect_mesh.h"
#include "engine/render/particle_settings.h"
#include "engine/render/renderer.h"

namespace engine {

class ParticleSystem final : public Renderer {
  public:
    ParticleSettings settings;

    /// Starts emitting from the beginning of the cycle; does nothing while already emitting.
    void Play();
    /// Ends emission; particles in flight live on.
    void Stop();
    /// Removes every particle at once.
    void Clear();
    /// Adds `count` particles now (up to maxParticles), whether emitting or not.
    void Emit(int count);

    /// Emitting, or particles still alive.
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    /// Seconds into the current emission cycle.
    float time() const { return time_; }

    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        float age;
        float lifetime;
        float size;
        Color color;
    };
    const std::vector<Particle>& particles() const { return particles_; }

    /// Copies a settings file in (the "effect" field of scene files). Null leaves them.
    void SetEffect(const std::string& path);

    Bounds bounds() const override;
    bool PrepareDraw(const Camera& camera, RenderItem& item) override;

    ENGINE_COMPONENT_NAME(ParticleSystem)
    /// The renderer's fields, "effect" (a .particles path) and every settings field.
    void Reflect(Archive& archive) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    bool wantsUpdates() const override { return true; }

  private:
    void Simulate(float dt);
    void EmitOverTime(float dt);
    /// Bursts of the current cycle after the last fired, up to cycle time `upTo`.
    void FireBursts(float upTo);
    glm::vec3 StartDirection(const glm::quat& rotation);
    /// Capacity and texture follow the settings (checked each frame: game code may change them).
    void FollowSettings();

    std::vector<Particle> particles_;
    EffectMesh geometry_;
    std::string effectPath_;
    std::string appliedTexture_;
    int reservedFor_ = -1;
    float time_ = 0.0f;
    float emitDebt_ = 0.0f;          // fractions of a particle owed by the rate
    float burstsFiredUpTo_ = -1.0f;  // cycle time; below 0 so a burst at 0 fires
    bool emitting_ = false;
};

}  // namespace engine
