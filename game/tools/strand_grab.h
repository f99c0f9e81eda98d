#pragma once
// What the tools that catch strands along the finger share (the comb and the towel): a strand
// is caught at the control point nearest the finger within a reach, then its points are
// pulled along with the finger, most at the caught point and not at all from the reach on.
#include <array>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace salon {

class Hair;

class StrandGrab {
  public:
    /// Finger speed (mouseDistance per second) above which a stroke is heard.
    static constexpr float kSoundSpeed = 0.002f;

    /// The control point from `first` on that catches the finger (local x, y), or -1. A point
    /// catches when its distance less `tipBias` times its index is below the best so far;
    /// `distances` gets every searched point's distance, capped at `reach` (for Pull: left as it
    /// was when no point is anywhere near).
    static int Catch(const Hair& hair, glm::vec2 finger, float reach, int first, float tipBias,
                     std::array<float, 4>& distances);
    /// Nothing caught: the strand is let go and an unfinished fall goes on.
    static void LetGo(Hair& hair);
    /// Moves points 1 to 3 by 3 · delta · (reach − their distance) and marks the strand held.
    /// Held at its tip, a strand longer than 0.15 moves almost as a whole.
    static void Pull(Hair& hair, int caught, float reach, glm::vec2 delta,
                     std::array<float, 4>& distances);
    /// A strand longer than 0.2 falls for least + spread · r frames once it is let go.
    static void StartFalling(Hair& hair, float least, float spread);
    /// One of `soundNames` unless one is sounding, when a strand was caught by a moving finger.
    static void PlayStrokeSound(const std::vector<std::string>& soundNames, glm::vec3 mousePosition,
                                glm::vec3 previousMousePosition, float dt, bool caughtAny);
};

}  // namespace salon
