#pragma once
// The first look a tool's pass takes at every strand (StrandList::ForEachMaybeActedOn): is the
// finger anywhere near the strand's control points? Most strands are far from it.
#include <glm/glm.hpp>

#include "game/hair/hair.h"

namespace salon {

/// True when every control point from `first` on lies clearly beyond `reach` plus `tipBias`
/// times its index from the finger (local x, y), so no test that measures from those points,
/// in the plane or in space, finds one in reach. Squared distances with a 1 % margin: no
/// square root, and a point near the edge is left to the exact test. The four points are
/// looked at together, with no early way out.
inline bool NoPointNear(const Hair& hair, glm::vec2 finger, float reach, int first, float tipBias) {
    bool near = false;
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 d = hair.p[i] - finger;
        const float limit = 1.01f * (reach + tipBias * static_cast<float>(i));
        near |= (i >= first) & (d.x * d.x + d.y * d.y <= limit * limit);
    }
    return !near;
}

}  // namespace salon
