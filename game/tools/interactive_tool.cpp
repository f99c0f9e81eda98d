#include "game/tools/interactive_tool.h"

#include "engine/anim/animation.h"
#include "engine/core/archive.h"
#include "engine/core/game_object.h"

namespace salon {

namespace {
engine::Animation* AnimationOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->GetComponent<engine::Animation>() : nullptr;
}
}  // namespace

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
