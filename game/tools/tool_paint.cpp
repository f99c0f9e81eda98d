#include "game/tools/tool_paint.h"

#include "engine/render/particle_system.h"
#include "game/characters/character_animation.h"
#include "game/core/shared_game_state.h"
#include "game/hair/custom_line_renderer.h"
#include "game/hair/hair.h"
#include "game/tools/finger_reach.h"
#include "game/tools/tool_context.h"
#include "game/tools/tool_effect.h"
#include "game/tools/tool_sounds.h"

namespace salon {

namespace {
// Until a can is picked the active colours are the transparent black the game starts with (the
// spray may come from its development key first); painting them would wipe the strands out.
bool FilledByACan(const SharedGameState& state) {
    for (const engine::Color& c : {state.activeColor, state.activeCenterColor1,
                                   state.activeCenterColor2, state.activeTipColor})
        if (c.a <= 0.0f) return false;
    return true;
}
}  // namespace

void ToolPaint::Initialize() {
    sprayParticleSystem = FindToolEffect("SprayColorParticle");
}

void ToolPaint::SetActive(bool active) {
    if (active) return;
    if (sprayParticleSystem) sprayParticleSystem->Stop();
    PlayIdleAnimation();
}

void ToolPaint::Action(glm::vec3 mousePosition, glm::vec3 previousMousePosition, float dt) {
    const auto mayPaint = [](const Hair& hair, glm::vec2 finger) {
        return !NoPointNear(hair, finger, kReach, 0, kTipBias);
    };
    c->hairs.ForEachMaybeActedOn(mousePosition, mayPaint,
                                 [&](Hair* hair) { Paint(mousePosition, hair, dt); });
    PositionParticleSystems(mousePosition);
    if (c->characterAnimation) c->characterAnimation->PlayFaceSprayAnimation();
    if (c->toolSounds) c->toolSounds->PlaySpray();
}

void ToolPaint::Paint(glm::vec3 mousePosition, Hair* hair, float dt) {
    if (!hair->customLineRenderer || hair->customLineRenderer->isInvisible) return;
    if (!FilledByACan(SharedGameState::Instance())) return;
    const glm::vec3 finger = hair->space().ToLocal(mousePosition);

    float best = kReach;
    bool painted = false;
    // Every point that comes nearer than the best so far takes its colour, so one frame may
    // paint a middle and the tip.
    for (int i = 0; i < 4; ++i) {
        const float d = glm::distance(glm::vec3(hair->p[i], 0.0f), finger) - kTipBias * i;
        if (d >= best) continue;
        PaintIndex(i, hair);
        painted = true;
        best = d;
    }
    if (!painted) return;
    if (hair->isShaved || hair->length < kGradientLength)
        for (int i = 0; i < 4; ++i) PaintIndex(i, hair);

    hair->UpdateColors();
    const float len1 = glm::length(hair->p[1]);
    const float upward = len1 > 0.0f ? hair->p[1].y / len1 : 0.0f;
    hair->updateRootColor((1.0f - upward) * 0.5f);
}

void ToolPaint::PaintIndex(int index, Hair* hair) {
    const SharedGameState& state = SharedGameState::Instance();
    switch (index) {
        case 0:
            hair->baseColor = Hair::offsetColor(state.activeColor, hair->colorOffsetBase);
            break;
        case 1:
            hair->centerColor1 = Hair::offsetColor(state.activeCenterColor1, hair->colorOffsetBase);
            break;
        case 2:
            hair->centerColor2 = Hair::offsetColor(state.activeCenterColor2, hair->colorOffsetTip);
            break;
        default:
            hair->tipColor = Hair::offsetColor(state.activeTipColor, hair->colorOffsetTip);
            break;
    }
}

void ToolPaint::PositionParticleSystems(glm::vec3 mousePosition) {
    if (!sprayParticleSystem) return;
    // Each touch's cloud is in the colour of the can picked last.
    if (PlaceAndStartToolEffect(*sprayParticleSystem, {mousePosition.x, mousePosition.y, kSprayZ}))
        sprayParticleSystem->settings.startColor = SharedGameState::Instance().activeCanColor;
}

}  // namespace salon
