#pragma once
// The first look a tool's pass takes at every strand (StrandList::ForEachMaybeActedOn): is the
// finger anywhere near the strand's control points? Most strands are far from it.
#include <cstring>
#include <glm/glm.hpp>

#include "game/hair/hair.h"

namespace salon {

/// True when every control point from `first` on lies clearly beyond `reach` plus `tipBias`
/// times its index from the finger (local x, y), so no test that measures from those points,
/// in the plane or in space, finds one in reach. Squared distances with a 1 % margin: no
/// square root, and a point near the edge is left to the exact test. The four points are
/// looked at together, one lane each, with no early way out.
inline bool NoPointNear(const Hair& hair, glm::vec2 finger, float reach, int first, float tipBias) {
    using Lanes = float __attribute__((vector_size(16)));
    using Masks = int __attribute__((vector_size(16)));
    Lanes near01, near23;  // x, y of points 0 and 1, of points 2 and 3
    static_assert(sizeof(hair.p) == 2 * sizeof(Lanes));
    std::memcpy(&near01, &hair.p[0], sizeof(Lanes));
    std::memcpy(&near23, &hair.p[2], sizeof(Lanes));
    const Lanes f = {finger.x, finger.y, finger.x, finger.y};
    const Lanes d01 = near01 - f, d23 = near23 - f;
    const Lanes squares01 = d01 * d01, squares23 = d23 * d23;
    const Lanes distances = __builtin_shufflevector(squares01, squares23, 0, 2, 4, 6) +
                            __builtin_shufflevector(squares01, squares23, 1, 3, 5, 7);
    const Lanes index = {0.0f, 1.0f, 2.0f, 3.0f};
    const Lanes limit = 1.01f * (reach + tipBias * index);
    const Masks counted = Masks{0, 1, 2, 3} >= first;
    const Masks near = (distances <= limit * limit) & counted;
    return (near[0] | near[1] | near[2] | near[3]) == 0;
}

}  // namespace salon
