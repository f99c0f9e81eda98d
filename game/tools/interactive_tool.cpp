/*
 * Starts the active clip at once when the tool is touched and fades over to the inactive one
 * afterwards, both by the names read from the scene; without a model or its Animation, neither
 * call does anything.
 */
#include "game/tools/interactive_tool.h"

#include "engine/anim/animation.h"
#include "engine/core/archive.h"
#include "engine/core/game_object.h"
#include "game/tools/model_animation.h"

namespace salon {

void InteractiveTool::setActive() {
    if (engine::Animation* animation = AnimationOf(mainModel)) animation->Play(activeAnimationName);
}

void InteractiveTool::setInactive() {
    if (engine::Animation* animation = AnimationOf(mainModel))
        animation->CrossFade(inactiveAnimationName, kInactiveFade);
}

void InteractiveTool::Reflect(engine::Archive& a) {
    a.Field("mainModel", mainModel);
    a.Field("activeAnimationName", activeAnimationName);
    a.Field("inactiveAnimationName", inactiveAnimationName);
}

}  // namespace salon
