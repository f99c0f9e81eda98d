#pragma once
// One car or pedestrian passing along the street. The spawner (OutdoorObjects) places it at
// one end, calls Initialize, then Move and didReachDestination every frame until it is at the
// other end. It waits a moment before it sets off, wears the outdoor colour of the time of
// day and may carry a looping sound that fades out over its last unit of way.
#include <glm/glm.hpp>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace salon {

class OutdoorObject : public engine::Component {
  public:
    static constexpr float kLongestWaitBeforeMoving = 6.0f;
    static constexpr float kColorInterval = 0.2f;
    /// The sound fades out over this last distance to the target.
    static constexpr float kSoundFadeDistance = 1.0f;
    static constexpr float kIdleSpeedPerSpeed = 0.7f;

    /// World units per second.
    float speed = 1.0f;
    /// Depth of its way when it travels towards larger x (left) or smaller x (right).
    float zOffsetLeft = 0.0f, zOffsetRight = 0.0f;
    /// A looping sound under "Sounds/OutdoorSounds/"; empty for none.
    std::string soundClip;
    /// Lane index given by the spawner.
    int layer = 0;
    /// The part (with everything below it) tinted with the outdoor colour; may be null.
    engine::Ref<engine::GameObject> mesh;
    glm::vec3 targetPosition{0.0f};
    std::string resourceName;
    /// Heading towards larger x; such an object is mirrored.
    bool goingLeft = false;
    bool started = false;

    void Initialize();
    void Move();
    /// At or past the target's x in its direction of travel.
    bool didReachDestination() const;
    /// Plays each direct child's "idle" clip at a pace that matches `speed`.
    void setAnimationSpeed();
    /// Tints `mesh` with the outdoor colour now and again every kColorInterval seconds.
    void UpdateColors();

    /// The looping sound's source, or null when it has none.
    engine::AudioSource* sound() const;

    ENGINE_COMPONENT_NAME(OutdoorObject)
    void Reflect(engine::Archive& archive) override;

  protected:
    bool wantsUpdates() const override { return false; }

  private:
    engine::Routine StartMoving();
    engine::Routine Tick();

    engine::Ref<engine::AudioSource> _sound;
};

}  // namespace salon
