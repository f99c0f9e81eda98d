#pragma once
// The straightener: takes a strand's frizz out first, then its curl, both at the same gentle
// rate; a strand that is straight already bounces under it.
#include "game/tools/tool_curl_straighten_frizz.h"

namespace salon {

class ToolStraighten : public ToolCurlStraightenFrizz {
  public:
    /// Per second of smoothed frame time, for frizz and curl alike.
    static constexpr float kStraightenRate = 0.6f;

    void Action(glm::vec3 mousePosition, glm::vec3 previousMousePosition, float dt) override;
    void Straighten(glm::vec3 mousePosition, Hair* hair, float dt);
};

}  // namespace salon
