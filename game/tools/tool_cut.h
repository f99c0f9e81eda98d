#pragma once
// The scissors: every strand whose control polygon the finger's path crosses keeps the part
// between its root and the ribbon point nearest the finger; the rest falls away. On the first
// cutting frame of a stroke a strand right under the finger is cut without a crossing, so a
// tap snips. The shaver borrows Cut for the strands it does not shave.
#include "engine/core/object.h"
#include "game/tools/tool_implementation.h"

namespace engine {
class GameObject;
}

namespace salon {

class Hair;

class ToolCut : public ToolImplementation {
  public:
    /// Shorter strands are never cut; a cut never leaves a strand shorter.
    static constexpr float kMinimumLength = 0.1f;
    /// How near a ribbon point a cut without a crossing must be.
    static constexpr float kTapReach = 0.1f;
    /// Below this a strand counts as dry and its gradient is taken from what it shows.
    static constexpr float kDryBelow = 0.01f;

    /// "ScissorsTrailRenderer": the trail that follows the finger.
    engine::Ref<engine::GameObject> scissorsTrailRenderer;
    /// Falling pieces spawned in the current frame, and the most allowed per frame.
    int cutoffs = 0;
    int maxCutoffs = 0;
    /// False until the first cutting frame of a stroke has run; while false no crossing is needed.
    bool didIgnoreIntersection = false;

    void Initialize() override;
    void SetActive(bool active) override;
    void Action(glm::vec3 mousePosition, glm::vec3 previousMousePosition, float dt) override;
    /// Cuts one strand; true when it was cut.
    bool Cut(glm::vec3 mousePosition, glm::vec3 previousMousePosition, Hair* hair,
             bool ignoreIntersection);

  private:
    static bool PathCrossesStrand(const Hair& hair, glm::vec2 from, glm::vec2 to);
    /// Index of the ribbon point nearest `finger` within `reach`, or -1.
    static int NearestRibbonPoint(const Hair& hair, glm::vec2 finger, float reach);
    /// The shorter strand keeps the colours that were visible where it now ends.
    static void ResampleGradient(Hair& hair, int nearest);
};

}  // namespace salon
