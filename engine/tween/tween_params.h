#pragma once
// Options shared by every tween. Built with designated initializers:
//
//   Tween::MoveTo(go, target, {.time = 1.4f, .easeType = EaseType::EaseOutQuad,
//                              .name = "MoveHair", .onComplete = [this] { RemoveMe(); }});
#include <functional>
#include <string>

#include "engine/tween/easing.h"

namespace engine {

enum class LoopType {
    None,      ///< runs once, then completes
    Loop,      ///< starts over from the start value at each end; never completes
    PingPong,  ///< runs back and forth; never completes
};

struct TweenParams {
    /// Seconds from start to end value, after the delay. 0 jumps to the end value at once.
    float time = 1.0f;
    /// Seconds of waiting before the tween reads its start value and begins to move.
    float delay = 0.0f;
    EaseType easeType = EaseType::Linear;
    /// Positions and rotations in the parent's space (true) or in world space (false).
    bool isLocal = false;
    /// For Tween::Stop(target, name) and Tween::StopByName; may be empty.
    std::string name;
    /// Runs once, after the end value is set. Not run when the tween is stopped or its target
    /// destroyed, nor for looping tweens.
    std::function<void()> onComplete;
    LoopType loopType = LoopType::None;
};

}  // namespace engine
