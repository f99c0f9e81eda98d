#pragma once
// The camera's flash and the dimming behind the printed photo, on the camera button's object
// for one photo. Drawn over the finished frame: a white cover for the flash (held while
// keepFlash is set, and at least kLeastWhite), fading out; a pause; then a half black that
// stays while keepBlack is set and fades when it is cleared. At the end the Flash removes
// itself, which lets the next photo be taken.
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace salon {

class Flash : public engine::Component {
  public:
    /// Seconds of the white coming in and, at twice this rate, going out (flash()).
    static constexpr float kFlashIn = 0.1f;
    static constexpr float kFlashOut = 2.5f;
    /// The white stays at least this long after it has come in.
    static constexpr float kLeastWhite = 0.5f;
    /// Seconds with nothing drawn between the flash and the dimming.
    static constexpr float kPause = 1.0f;
    /// The dimming's opacity; it comes in and goes at one unit of opacity a second.
    static constexpr float kDimAlpha = 0.5f;
    /// Depth asked for the dimming quad. The quad covers everything whatever its depth, so
    /// the printed photo is laid over it again (PhotoOverDimming).
    static constexpr float kDimDepth = -65.1f;

    /// Hold the white flash.
    bool keepFlash = false;
    /// Hold the dimming.
    bool keepBlack = false;

    /// Sets both holds and starts the white flash.
    void flash();
    void removeFlash() { keepFlash = false; }
    void removeBlack() { keepBlack = false; }

    ENGINE_COMPONENT_NAME(Flash)
    void Reflect(engine::Archive& archive) override;

  private:
    /// One step per end of frame; `fadeOut` is the white's coming in, `fadeIn` its going.
    engine::Routine Fade(float fadeOut, float fadeIn, engine::Color color);
};

}  // namespace salon
