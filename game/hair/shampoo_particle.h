#pragma once
// One foam bubble of the shampoo: a foam plane ("Hair/ShampooPlane") that sits on one ribbon
// point of a strand and follows it each frame, in front of the head or, on a back-hair
// strand, behind it. It bounces when touched again and pops one after another with the other
// bubbles of a rinsed strand. The bubble's own object stays at the world origin (scaled to
// the bubble's size); only the plane moves. The scene owns it; strands only refer to it.
#include <memory>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class Animation;
class GameObject;
class Mesh;
}  // namespace engine

namespace salon {

class Hair;

class ShampooParticle : public engine::Component {
  public:
    /// Depth of the foam in front of its strand; back-hair foam sits this much further back.
    static constexpr float kFrontDepth = 0.09f;
    static constexpr float kBackHairDepth = 0.13f;
    /// The pop waits up to this long, so the bubbles of a strand pop one after another.
    static constexpr float kPopSpread = 0.5f;
    static constexpr float kPopTime = 0.35f;
    /// Life of the little burst of foam that about one pop in ten leaves.
    static constexpr float kBurstLife = 2.0f;

    engine::Ref<Hair> objectToFollow;
    int pointIndex = 1;
    /// The foam plane, a child of this object once started.
    engine::Ref<engine::GameObject> shampooParticleSystem;
    bool killed = false;
    bool willBeKilled = false;
    /// Small random depth so that overlapping bubbles do not flicker.
    float zOffset = 0.0f;

    /// Tints the foam toward a pastel of `color` (70% of the way to white), 10% a call.
    void Paint(engine::Color color);
    /// Plays "shampoo_bounce" unless the plane is already animating.
    void Bounce();
    /// Starts the pop once; the bubble destroys itself when it ends.
    void Kill();

    ENGINE_COMPONENT_NAME(ShampooParticle)
    void Reflect(engine::Archive& archive) override;

  protected:
    void Start() override;
    void LateUpdate() override;

  private:
    engine::Animation* PlaneAnimation() const;
    engine::Routine Pop();
    /// "Particles/ShampooParticle" where the plane is, gone after kBurstLife.
    void SpawnBurst();

    /// The plane's own copy of its mesh, made on the first Paint (the loaded one is shared).
    std::shared_ptr<engine::Mesh> _paintedMesh;
};

}  // namespace salon
