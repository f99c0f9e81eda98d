#pragma once
// The curling iron: a strand it touches first loses any frizz, quickly, and then curls,
// more slowly; a fully curled strand bounces for as long as the iron stays on it.
#include "game/tools/tool_curl_straighten_frizz.h"

namespace salon {

class ToolCurl : public ToolCurlStraightenFrizz {
  public:
    /// Per second of smoothed frame time.
    static constexpr float kCurlRate = 0.6f;
    static constexpr float kUnfrizzRate = 1.8f;

    void Action(glm::vec3 mousePosition, glm::vec3 previousMousePosition, float dt) override;
    virtual void Curl(glm::vec3 mousePosition, Hair* hair, float dt);
};

}  // namespace salon
