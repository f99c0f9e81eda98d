/*
 * Hooks the animation player type and its clip loader into the engine's registries with one call.
 */
#include "engine/anim/anim_components.h"

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/component_registry.h"

namespace engine {

void RegisterAnimComponents() {
    ComponentRegistry::Register<Animation>();
    AnimationClip::RegisterLoader();
}

}  // namespace engine
