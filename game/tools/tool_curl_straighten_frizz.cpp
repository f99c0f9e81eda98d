#include "game/tools/tool_curl_straighten_frizz.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "game/hair/hair.h"

namespace salon {

void ToolCurlStraightenFrizz::Initialize() {
    engine::GameObject* steam = engine::GameObject::Find("CurlSteamParticle");
    curlParticleSystem = steam ? steam->GetComponent<engine::ParticleSystem>() : nullptr;
}

void ToolCurlStraightenFrizz::SetActive(bool active) {
    if (!active && curlParticleSystem) curlParticleSystem->Stop();
}

void ToolCurlStraightenFrizz::PositionParticleSystem(glm::vec3 mousePosition) {
    if (!curlParticleSystem) return;
    curlParticleSystem->transform()->SetPosition({mousePosition.x, mousePosition.y, kSteamZ});
    // Puffs still in the air after a stop are not steam: a new touch starts it again.
    if (!curlParticleSystem->isEmitting()) curlParticleSystem->Play();
}

bool ToolCurlStraightenFrizz::Touches(const Hair& hair, glm::vec3 mousePosition, float reach) {
    if (hair.isShaved) return false;
    const glm::vec3 finger = hair.transform()->InverseTransformPoint(mousePosition);
    for (int i = 0; i < 3; ++i)
        if (glm::distance(glm::vec3(hair.p[i], 0.0f), finger) < reach) return true;
    return false;
}

float ToolCurlStraightenFrizz::HoldingReach(const Hair& hair) {
    return hair.wasGrabbedLastFrame ? kHeldReach : kTouchReach;
}

}  // namespace salon
