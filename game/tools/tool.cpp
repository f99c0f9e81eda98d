/*
 * Switches a tool between its picked and put-back poses. Both play methods go through
 * PlaySelection, which drives two separate animations: the shared clips on modelHolder and the
 * optional custom clips on mainModel. isActive guards both, so a repeated call does not restart a
 * clip.
 */
#include "game/tools/tool.h"

#include "engine/anim/animation.h"
#include "engine/core/archive.h"
#include "engine/core/game_object.h"
#include "game/tools/model_animation.h"

namespace salon {

namespace {
constexpr const char* kSelectionActive = "ToolSelectionActive";
constexpr const char* kSelectionInactive = "ToolSelectionInactive";
}  // namespace

void Tool::Start() {
    // Set first because playInactiveAnimation returns at once when isActive is false.
    isActive = true;
    engine::Animation* model = AnimationOf(mainModel);
    if ((model && model->GetClip(kSelectionInactive)) || !customAnimationInactive.empty())
        playInactiveAnimation();
}

void Tool::playActiveAnimation() {
    if (isActive) return;
    PlaySelection(kSelectionActive, customAnimationActive);
    // Queued after PlaySelection has started the active clip, so the idle clip waits for it
    // instead of cutting it off.
    if (!customAnimationActive.empty() && !customAnimationIdle.empty())
        if (engine::Animation* model = AnimationOf(mainModel))
            model->PlayQueued(customAnimationIdle);
    isActive = true;
}

void Tool::playInactiveAnimation() {
    if (!isActive) return;
    PlaySelection(kSelectionInactive, customAnimationInactive);
    isActive = false;
}

void Tool::PlaySelection(const char* clip, const std::string& custom) {
    // The skip flag covers only the holder's clip; the custom clip below still plays.
    if (!skipActiveAndInactiveAnimations)
        if (engine::Animation* holder = AnimationOf(modelHolder))
            holder->CrossFade(clip, kSelectionFade);
    if (!custom.empty())
        if (engine::Animation* model = AnimationOf(mainModel)) model->Play(custom);
}

// isActive is left out because it is run-time state that Start sets anew.
void Tool::Reflect(engine::Archive& a) {
    a.Field("toolId", toolId);
    a.Field("mainModel", mainModel);
    a.Field("modelHolder", modelHolder);
    a.Field("customAnimationActive", customAnimationActive);
    a.Field("customAnimationInactive", customAnimationInactive);
    a.Field("customAnimationIdle", customAnimationIdle);
    a.Field("InstantOn", InstantOn);
    a.Field("skipActiveAndInactiveAnimations", skipActiveAndInactiveAnimations);
}

}  // namespace salon
