/*
 * Action passes every strand to Frizz, which scales its change by dt, then runs sound, steam and
 * animation whether or not a strand was touched.
 */
#include "game/tools/tool_frizz.h"

#include <algorithm>

#include "game/hair/hair.h"
#include "game/tools/tool_context.h"
#include "game/tools/tool_sounds.h"

namespace salon {

void ToolFrizz::Action(glm::vec3 mousePosition, glm::vec3 previousMousePosition, float dt) {
    for (Hair* hair : c->hairs) Frizz(mousePosition, hair, dt);
    if (c->toolSounds) c->toolSounds->PlayFrizz();
    PositionParticleSystem(mousePosition);
    PlayStyleAnimation();
}

void ToolFrizz::Frizz(glm::vec3 mousePosition, Hair* hair, float dt) {
    if (!Touches(*hair, mousePosition, kTouchReach)) return;
    if (hair->curlFactor > 0.0f)
        hair->curlFactor = std::max(hair->curlFactor - kUncurlRate * dt, 0.0f);
    else
        hair->frizzFactor += kFrizzRate * dt;
    // Checked after both branches, so a strand already at full frizz also bounces while it is
    // still losing curl.
    if (hair->frizzFactor >= 1.0f) {
        hair->BounceHair();
        hair->frizzFactor = 1.0f;
    }
    hair->updateCurlFactor();
}

}  // namespace salon
