/*
 * Adds the line, trail and particle components to the component registry by type, then has the
 * particle settings register their loaders; it keeps no state itself.
 */
#include "engine/render/effect_components.h"

#include "engine/core/component_registry.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_settings.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"

namespace engine {

void RegisterEffectComponents() {
    ComponentRegistry::Register<LineRenderer>();
    ComponentRegistry::Register<TrailRenderer>();
    ComponentRegistry::Register<ParticleSystem>();
    ParticleSettings::RegisterLoaders();
}

}  // namespace engine
