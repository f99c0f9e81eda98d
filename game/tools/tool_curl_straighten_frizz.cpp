/*
 * Supplies the steam, the animation and the strand hit tests that the curl and frizz tools use
 * inside their Action. The steam is looked up once in Initialize, and the methods that use it do
 * nothing to it when it is null.
 */
#include "game/tools/tool_curl_straighten_frizz.h"

#include "engine/render/particle_system.h"
#include "game/characters/character_animation.h"
#include "game/hair/hair.h"
#include "game/tools/tool_context.h"
#include "game/tools/tool_effect.h"

namespace salon {

void ToolCurlStraightenFrizz::Initialize() {
    curlParticleSystem = FindToolEffect("CurlSteamParticle");
}

void ToolCurlStraightenFrizz::SetActive(bool active) {
    if (active) return;
    if (curlParticleSystem) curlParticleSystem->Stop();
    PlayIdleAnimation();
}

void ToolCurlStraightenFrizz::PlayStyleAnimation() const {
    if (c && c->characterAnimation) c->characterAnimation->PlayStyleAnimation();
}

void ToolCurlStraightenFrizz::PositionParticleSystem(glm::vec3 mousePosition) {
    if (curlParticleSystem)
        PlaceAndStartToolEffect(*curlParticleSystem, {mousePosition.x, mousePosition.y, kSteamZ});
}

bool ToolCurlStraightenFrizz::Touches(const Hair& hair, glm::vec3 mousePosition, float reach) {
    if (hair.isShaved) return false;
    // Control points are stored in the strand's own space, so the finger is converted first; its
    // local z still adds to the distance.
    const glm::vec3 finger = hair.space().ToLocal(mousePosition);
    for (int i = 0; i < 3; ++i)
        if (glm::distance(glm::vec3(hair.p[i], 0.0f), finger) < reach) return true;
    return false;
}

bool ToolCurlStraightenFrizz::TouchAndHold(Hair& hair, glm::vec3 mousePosition) {
    // The wider held reach keeps a strand from slipping away: a finger 0.3 from it keeps a held
    // strand but cannot pick up a new one.
    if (!Touches(hair, mousePosition, hair.wasGrabbedLastFrame ? kHeldReach : kTouchReach))
        return false;
    hair.wasGrabbedLastFrame = true;
    return true;
}

}  // namespace salon
