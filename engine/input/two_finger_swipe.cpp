/*
 * Judges a two-finger gesture by its start and end points alone; the path between them does not
 * count. Begin stores the starts, and Finish uses them once, passing both displacements to
 * Classify.
 */
#include "engine/input/two_finger_swipe.h"

#include <cmath>

namespace engine {
namespace {

SwipeDirection DominantDirection(glm::vec2 move) {
    // Only the larger axis counts: (-30, 20) is Left.
    if (std::abs(move.x) >= std::abs(move.y))
        return move.x >= 0.0f ? SwipeDirection::Right : SwipeDirection::Left;
    return move.y >= 0.0f ? SwipeDirection::Up : SwipeDirection::Down;
}

}  // namespace

const char* SwipeDirectionName(SwipeDirection direction) {
    switch (direction) {
        case SwipeDirection::Right:
            return "Right";
        case SwipeDirection::Left:
            return "Left";
        case SwipeDirection::Up:
            return "Up";
        case SwipeDirection::Down:
            return "Down";
    }
    return "?";
}

void TwoFingerSwipe::Begin(int fingerA, glm::vec2 startA, int fingerB, glm::vec2 startB) {
    active_ = true;
    fingerA_ = fingerA;
    fingerB_ = fingerB;
    startA_ = startA;
    startB_ = startB;
}

std::optional<SwipeDirection> TwoFingerSwipe::Finish(glm::vec2 endA, glm::vec2 endB,
                                                     float threshold) {
    if (!active_) return std::nullopt;
    // Cleared whatever the verdict, so another result needs a new Begin.
    active_ = false;
    return Classify(endA - startA_, endB - startB_, threshold);
}

std::optional<SwipeDirection> TwoFingerSwipe::Classify(glm::vec2 moveA, glm::vec2 moveB,
                                                       float threshold) {
    // Length is measured along the move, not per axis: with threshold 40, (30, 30) passes at about
    // 42.4.
    if (glm::length(moveA) < threshold || glm::length(moveB) < threshold) return std::nullopt;
    const SwipeDirection a = DominantDirection(moveA);
    if (a != DominantDirection(moveB)) return std::nullopt;
    return a;
}

}  // namespace engine
