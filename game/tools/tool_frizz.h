#pragma once
// The frizzer: a strand it touches first loses any curl, quickly, and then frizzes, more
// slowly; a fully frizzed strand bounces. Unlike the irons it never holds on to a strand, so
// its reach stays the same through a stroke.
#include "game/tools/tool_curl_straighten_frizz.h"

namespace salon {

class ToolFrizz : public ToolCurlStraightenFrizz {
  public:
    /// Per second of smoothed frame time.
    static constexpr float kFrizzRate = 0.6f;
    static constexpr float kUncurlRate = 1.8f;

    void Action(glm::vec3 mousePosition, glm::vec3 previousMousePosition, float dt) override;
    void Frizz(glm::vec3 mousePosition, Hair* hair, float dt);
};

}  // namespace salon
