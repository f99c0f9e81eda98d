#pragma once
// Recognizes a two-finger swipe: two fingers go down, both travel at least a threshold
// distance the same way, and one of them lifts. Input feeds it; it knows nothing of events.
#include <glm/glm.hpp>
#include <optional>

namespace engine {

/// Bit values, so a set of directions fits in an int.
enum class SwipeDirection { Right = 1, Left = 2, Up = 4, Down = 8 };

const char* SwipeDirectionName(SwipeDirection direction);

class TwoFingerSwipe {
  public:
    /// Starts watching the pair from their positions when the second finger went down.
    void Begin(int fingerA, glm::vec2 startA, int fingerB, glm::vec2 startB);
    /// A third finger joined, or the gesture is otherwise void.
    void Cancel() { active_ = false; }
    bool active() const { return active_; }
    bool Tracks(int finger) const { return active_ && (finger == fingerA_ || finger == fingerB_); }
    int fingerA() const { return fingerA_; }
    int fingerB() const { return fingerB_; }

    /// Ends the gesture with the fingers' end positions; the direction when it was a swipe.
    std::optional<SwipeDirection> Finish(glm::vec2 endA, glm::vec2 endB, float threshold);

    /// A swipe when both moves are at least `threshold` pixels long and point mostly the same
    /// way (the larger axis of each move decides; equal axes count as sideways).
    static std::optional<SwipeDirection> Classify(glm::vec2 moveA, glm::vec2 moveB,
                                                  float threshold);

  private:
    bool active_ = false;
    int fingerA_ = -1, fingerB_ = -1;
    glm::vec2 startA_{0.0f}, startB_{0.0f};
};

}  // namespace engine
