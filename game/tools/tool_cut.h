#pragma once
// The scissors shorten every strand the finger's path crosses, at the ribbon point nearest the
// finger; the part beyond falls away. On the first cutting frame of a stroke a strand right
// under the finger is cut without a crossing, so a tap snips.
#include "engine/core/game_object.h"
#include "game/tools/tool_implementation.h"

namespace salon {

class Hair;

class ToolCut : public ToolImplementation {
public:
    engine::Ref<engine::GameObject> scissorsTrailRenderer;
    int cutoffs = 0;
    int maxCutoffs = 0;
    bool didIgnoreIntersection = false;

    void Initialize() override;
    void SetActive(bool active) override;
    void Action(glm::vec3 mousePosition, glm::vec3 previousMousePosition, float dt) override;
    /// True when the strand was cut. The shaver calls it too, after zeroing `cutoffs`.
    bool Cut(glm::vec3 mousePosition, glm::vec3 previousMousePosition, Hair& hair,
             bool ignoreIntersection);
};

}  // namespace salon
