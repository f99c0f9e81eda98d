#pragma once
// What a colour curve drives: a component that implements this (a renderer tinting its
// material, for example) receives the blended colour of its object's color.* channels.
#include "engine/core/color.h"

namespace engine {

class AnimatedColor {
  public:
    virtual ~AnimatedColor() = default;
    /// The colour before any clip touched it (read once when a clip first binds the object).
    virtual Color animatedColor() const = 0;
    virtual void SetAnimatedColor(const Color& color) = 0;
};

}  // namespace engine
