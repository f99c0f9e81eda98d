#pragma once
// The salon's wall clock: its hands show the local time, and the time of day, in eight periods
// of three hours, sets the colour of everything outside the window (the walls, the objects and
// the sign here, the street objects through SharedGameState::outdoorColor).
#include <array>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Renderer;
class Transform;
}  // namespace engine

namespace salon {

class Clock : public engine::Component {
  public:
    static constexpr int kPeriods = 8;

    engine::Ref<engine::Transform> hoursArm, minutesArm;
    engine::Ref<engine::Renderer> outdoorWalls, outsideObjects, outsideSign;
    /// Outdoor colour per period: index 0 for 00:00-02:59 up to 7 for 21:00-23:59.
    std::array<engine::Color, kPeriods> colors{};
    /// The period of the last reading, 0..7.
    int currentColor = 0;
    /// Seconds since local midnight at the last reading.
    float seconds = 0.0f;

    /// Reads the time, turns the hands, starts the next tick and moves the outdoor colour a
    /// little towards the period's colour.
    void UpdateAngles();
    void tickColor();
    /// Moves the outdoor colour by `fadeFactor` (0..1) of its way to the period's colour.
    void UpdateColors(float fadeFactor);

    ENGINE_COMPONENT_NAME(Clock)
    void Reflect(engine::Archive& archive) override;

  protected:
    void Start() override;

  private:
    engine::Routine Tick();
};

}  // namespace salon
