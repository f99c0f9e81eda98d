/*
 * Looks the Animation up anew on each call and keeps no pointer to it.
 */
#include "game/tools/model_animation.h"

#include "engine/anim/animation.h"
#include "engine/core/game_object.h"

namespace salon {

engine::Animation* AnimationOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->GetComponent<engine::Animation>() : nullptr;
}

}  // namespace salon
