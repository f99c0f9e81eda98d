#pragma once
// The hand shower's head on its hose, on the scene object "ShowerHandle" (which also carries
// the shower's Tool). While the water runs the shower behaviour drives the head with MoveTo
// and the five jets pour; once it stops, the head swings back on a damped spring with gravity
// and comes to rest below the hose's fixed end, back at the depth it started at. The hose is
// a 20-point line through a quadratic curve from the head to the fixed end. The swing's
// constants are per frame.
#include <array>
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class LineRenderer;
class ParticleSystem;
}  // namespace engine

namespace salon {

class ShowerHandle : public engine::Component {
  public:
    static constexpr int kJets = 5;
    static constexpr int kHosePoints = 20;
    /// Seconds the head swings after the last MoveTo before head and hose freeze (once it
    /// rests).
    static constexpr float kSwingTime = 5.0f;
    /// The hose leaves the head this far above the head's origin.
    static constexpr float kHoseAnchorHeight = 0.16f;
    /// The hose's middle keeps at least this far above the head (it hangs 1.5 above at start).
    static constexpr float kHoseMiddleRise = 1.0f;

    /// The hose line, on lineRendererHolder (found at start and given 20 points).
    engine::Ref<engine::LineRenderer> lineRenderer;
    /// The water jets ("particleSystem1" .. "particleSystem5" in scene files).
    std::array<engine::Ref<engine::ParticleSystem>, kJets> particleSystems;
    engine::Ref<engine::GameObject> lineRendererHolder;
    /// Child of the head that the tilt shifts sideways.
    engine::Ref<engine::GameObject> showerHandle;
    /// Hose control points, world x and y: [0] at the head, [1] the middle, [2] the fixed end.
    std::array<glm::vec2, 3> points{};
    /// Height of the hose's middle while the head hangs low (above the head at start); a
    /// head held higher than at start lifts it.
    float hoseMiddleHeight = 0.0f;
    /// The water is running.
    bool isActive = false;
    /// The head has caught up with the finger and follows it exactly.
    bool isSnapped = false;
    /// The last swing step barely accelerated the head.
    bool isResting = false;
    /// Where the hose hangs from, world; x becomes the head's x at start.
    glm::vec3 springFixedPosition{0.0f, 5.0f, 0.0f};
    /// The head's world z at start, where it lies on the table; the swing returns it there.
    float restingDepth = 0.0f;
    /// World units per frame.
    glm::vec3 velocity{0.0f};
    static constexpr float kDefaultMass = 0.32f;
    static constexpr float kDefaultK = 2.26f;
    static constexpr float kDefaultB = 0.03f;
    static constexpr float kDefaultR = 1.13f;
    float mass = kDefaultMass;
    /// Stiffness, damping and rest length of the spring.
    float k = kDefaultK;
    float b = kDefaultB;
    float R = kDefaultR;
    float updateTimeLeft = 0.0f;
    /// The swing and the hose line are being updated.
    bool shouldUpdate = false;
    /// Each jet's emission rate as the scene set it, taken at start.
    std::array<float, kJets> emit{};

    /// Shows the shower as picked and marks the water running.
    void SetActive();
    /// Shows it as put back; a head that was not resting clunks back onto its hose.
    void SetInactive();
    /// Water on: every jet at its scene rate.
    void Shower();
    /// Water off: the jets stop emitting but keep their drops in flight.
    void StopShower();
    /// One frame of following the finger: a glide of a fifth of the way until the head is
    /// within 0.03, then exactly.
    void MoveTo(glm::vec3 position);
    /// One swing step of the spring (per frame, not scaled by the frame time).
    void UpdateWire();
    /// Tilts the head along the hose, at most 40.1 degrees per call.
    void UpdateAngle();
    /// The hose curve through the three points at the nodes 0, 0.5 and 1.
    glm::vec2 LagrangeStep(float t) const;

    ENGINE_COMPONENT_NAME(ShowerHandle)
    void Reflect(engine::Archive& archive) override;

  protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

  private:
    /// Puts back the default of a spring value the scene gave that the swing cannot use.
    void CheckSpring();
    void ShowSelection(bool picked);
    /// Where the spring and gravity balance: straight below the fixed end (z aside).
    glm::vec3 RestPoint() const;
    bool HangsAtRest() const;
    /// The hose's end on the head at `head`, and its middle above that.
    void HangHoseFrom(glm::vec3 head);
    void DrawHose();
};

}  // namespace salon
