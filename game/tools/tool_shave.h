#pragma once
// The shaver, an electric clipper: a strand whose root it touches is shaved down to a short
// straight stub drawn as stubble; strands it merely crosses are cut as the scissors cut them.
// Its motor runs while it is used, and its cutting sound for a moment after each strand.
#include "game/tools/tool_implementation.h"

namespace salon {

class Hair;
class ToolCut;

class ToolShave : public ToolImplementation {
  public:
    /// How near the root the finger must be to shave rather than cut.
    static constexpr float kShaveReach = 0.07f;
    /// Length of a freshly shaved stub.
    static constexpr float kStubLength = 0.08f;
    /// Frames the cutting sound runs on after the last strand taken.
    static constexpr int kSoundTailFrames = 20;

    /// Frames for which the cutting sound keeps running.
    int soundFramesLeft = 0;

    void Initialize() override;
    void SetActive(bool active) override;
    void Action(glm::vec3 mousePosition, glm::vec3 previousMousePosition, float dt) override;
    /// Shaves (or cuts) one strand; true when it took something off.
    bool Shave(glm::vec3 mousePosition, glm::vec3 previousMousePosition, Hair* hair, float dt);

  private:
    /// The holder's scissors, whose cut the shaver shares; null when there are none.
    ToolCut* Scissors() const;
    static void ShaveToStub(Hair& hair);
    void UpdateCuttingSound();
};

}  // namespace salon
