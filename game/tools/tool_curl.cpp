/*
 * Each frame Action offers every strand to Curl, which changes frizz or curl by a rate times dt,
 * then runs sound, steam and animation even when no strand was touched.
 */
#include "game/tools/tool_curl.h"

#include <algorithm>

#include "game/hair/hair.h"
#include "game/tools/tool_context.h"
#include "game/tools/tool_sounds.h"

namespace salon {

void ToolCurl::Action(glm::vec3 mousePosition, glm::vec3 previousMousePosition, float dt) {
    for (Hair* hair : c->hairs) Curl(mousePosition, hair, dt);
    if (c->toolSounds) c->toolSounds->PlayCurl();
    PositionParticleSystem(mousePosition);
    PlayStyleAnimation();
}

void ToolCurl::Curl(glm::vec3 mousePosition, Hair* hair, float dt) {
    if (!TouchAndHold(*hair, mousePosition)) return;
    // One frame changes frizz or curl, not both: at dt 0.02, frizz 0.03 loses 0.036, clamps to 0,
    // and curling waits for the next touching frame.
    if (hair->frizzFactor > 0.0f) {
        hair->frizzFactor = std::max(hair->frizzFactor - kUnfrizzRate * dt, 0.0f);
    } else {
        hair->curlFactor += kCurlRate * dt;
        if (hair->curlFactor > 1.0f) {
            hair->BounceHair();
            hair->curlFactor = 1.0f;
        }
    }
    hair->updateCurlFactor();
}

}  // namespace salon
