/*
 * Finds and drives tool effects; the position is set before the emission check, so a running
 * effect keeps following the finger while Play is called only when it is not emitting.
 */
#include "game/tools/tool_effect.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"

namespace salon {

engine::ParticleSystem* FindToolEffect(const char* name) {
    engine::GameObject* object = engine::GameObject::Find(name);
    return object ? object->GetComponent<engine::ParticleSystem>() : nullptr;
}

bool PlaceAndStartToolEffect(engine::ParticleSystem& effect, glm::vec3 position) {
    effect.transform()->SetPosition(position);
    if (effect.isEmitting()) return false;
    effect.Play();
    return true;
}

}  // namespace salon
