#pragma once
// The printed photo on "photobooth_photo" while it is out. Added by the camera button for
// one photo: it slides the photo out ("photo_slide"), keeps the customer from reacting, and
// once the slide is nearly done waits for a touch anywhere, which lifts the dimming and sends
// the photo down and away. Arrived, the photo goes back to its place, hidden ("photo_idle"),
// the salon takes touches again and the component removes itself.
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace salon {

class PhotoBoothPhoto : public engine::Component {
  public:
    /// Share of "photo_slide" played before a touch can send the photo away.
    static constexpr float kSlideDone = 0.97f;
    /// Local y the photo moves away to.
    static constexpr float kAwayY = -0.4f;
    /// Per frame the photo covers kAwaySpeed · frame time of its way.
    static constexpr float kAwaySpeed = 3.0f;
    /// Closer than this to the way's end, the photo has gone.
    static constexpr float kArrived = 0.1f;
    /// Seconds after AnimatePhoto at which a move away started meanwhile is stopped.
    static constexpr float kMoveWindow = 1.9f;

    /// The photo is moving away.
    bool isAnimating = false;
    /// "photo_slide" has reached kSlideDone.
    bool didFinishAnimation = false;
    /// Local position to move away to.
    glm::vec3 targetPosition{0.0f};
    /// Local position when the component started.
    glm::vec3 startPosition{0.0f};

    /// Slides the photo out and holds the salon's touches.
    void AnimatePhoto();

    ENGINE_COMPONENT_NAME(PhotoBoothPhoto)
    void Reflect(engine::Archive& archive) override;

  protected:
    void Start() override;
    void Update() override;

  private:
    engine::Routine StopMovingLater();
    /// The photo has gone: back in place, hidden, the salon touchable, this component removed.
    void FinishMove();
};

}  // namespace salon
