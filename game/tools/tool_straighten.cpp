/*
 * Works each strand that TouchAndHold accepts, then refreshes its curl, while the sound, particles
 * and animation run on every call, whether or not a strand was touched.
 */
#include "game/tools/tool_straighten.h"

#include <algorithm>

#include "game/hair/hair.h"
#include "game/tools/tool_context.h"
#include "game/tools/tool_sounds.h"

namespace salon {

void ToolStraighten::Action(glm::vec3 mousePosition, glm::vec3 previousMousePosition, float dt) {
    for (Hair* hair : c->hairs) Straighten(mousePosition, hair, dt);
    if (c->toolSounds) c->toolSounds->PlayStraighten();
    PositionParticleSystem(mousePosition);
    PlayStyleAnimation();
}

void ToolStraighten::Straighten(glm::vec3 mousePosition, Hair* hair, float dt) {
    if (!TouchAndHold(*hair, mousePosition)) return;
    // One factor per call: frizz 0.005 with a step of 0.012 stops at 0, and curl starts to drop
    // only on the next call.
    if (hair->frizzFactor > 0.0f)
        hair->frizzFactor = std::max(hair->frizzFactor - kStraightenRate * dt, 0.0f);
    else if (hair->curlFactor > 0.0f)
        hair->curlFactor = std::max(hair->curlFactor - kStraightenRate * dt, 0.0f);
    if (hair->curlFactor <= 0.0f && hair->frizzFactor <= 0.0f) hair->BounceHair();
    hair->updateCurlFactor();
}

}  // namespace salon
