/*
 * Makes the box and sphere colliders known to the component registry, with one Register call per
 * concrete type.
 */
#include "engine/physics/physics_components.h"

#include "engine/core/component_registry.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"

namespace engine {

void RegisterPhysicsComponents() {
    ComponentRegistry::Register<BoxCollider>();
    ComponentRegistry::Register<SphereCollider>();
}

}  // namespace engine
