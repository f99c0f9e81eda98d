#pragma once
// The particle effects the tools play at the finger (steam, spray): scene objects found once
// by name, moved to the finger every frame and started when a touch begins.
#include <glm/glm.hpp>

namespace engine {
class ParticleSystem;
}

namespace salon {

/// The particle effect of the scene object `name`; null when either is missing.
engine::ParticleSystem* FindToolEffect(const char* name);

/// Moves `effect` to `position` and starts it unless it is emitting already; true when it
/// started now. Particles still in flight after a stop do not count as emitting, so every
/// new touch starts the effect again.
bool PlaceAndStartToolEffect(engine::ParticleSystem& effect, glm::vec3 position);

}  // namespace salon
