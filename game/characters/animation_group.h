#pragma once
// Which followers the blow-dryer turns away from the finger.
#include <cstdint>

namespace salon {

enum AnimationGroup : std::int32_t {
    kAnimationGroupAlways = 0,
    /// Face, head and eyebrows: they lean away from the dryer while the eyes still follow it.
    kAnimationGroupBlowDry = 1,
};

}  // namespace salon
