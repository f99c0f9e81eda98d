#pragma once
// The standard easing curves of the tweening package. Each maps a fraction t of a tween's time
// (0..1) to a fraction of the way from the start value to the end value; every curve gives 0 at
// t = 0 and 1 at t = 1. EaseOutBack overshoots past 1 on the way.
#include <optional>
#include <string_view>

namespace engine {

enum class EaseType {
    Linear,
    EaseInQuad,
    EaseOutQuad,
    EaseInOutQuad,
    EaseInCubic,
    EaseOutCubic,
    EaseInOutCubic,
    EaseInExpo,
    EaseOutExpo,
    EaseInOutExpo,
    EaseOutBack,
    EaseInOutSine,
};

/// The eased fraction for `t`; t is clamped to 0..1.
float Ease(EaseType type, float t);

/// Reads a curve name as data files write it ("easeOutQuad", "linear"), in any letter case.
/// Empty for an unknown name.
std::optional<EaseType> ParseEaseType(std::string_view name);

/// The name data files use ("easeOutQuad").
const char* EaseTypeName(EaseType type);

}  // namespace engine
