#pragma once
// The comb pulls the strands the finger catches along with it. A caught strand is held with
// a much wider reach for the rest of the stroke, so a combing movement drags a whole lock.
#include <string>
#include <vector>

#include "game/tools/tool_implementation.h"

namespace salon {

class Hair;

class ToolComb : public ToolImplementation {
public:
    std::vector<std::string> soundNames;

    void Initialize() override;
    void Action(glm::vec3 mousePosition, glm::vec3 previousMousePosition, float dt) override;
    /// True when the strand was caught this frame.
    bool Comb(glm::vec3 mousePosition, glm::vec3 previousMousePosition, float dt, Hair& hair);
};

}  // namespace salon
