/*
 * Turns a pick of a can into shared state: the can's five colours and the spray tool go into
 * SharedGameState, and the cap plays its opening clip. isActive remembers whether the cap is open,
 * so the clips run only when that changes. Closing a can leaves the shared colours alone, since
 * another can may already have written its own.
 */
#include "game/table/paint_bucket.h"

#include "engine/anim/animation.h"
#include "engine/core/archive.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/core/shared_game_state.h"

namespace salon {

namespace {
engine::GameObject* ChildNamed(const engine::Transform* parent, const char* name) {
    engine::Transform* child = parent->Find(name);
    return child ? child->gameObject() : nullptr;
}
}  // namespace

void PaintBucket::Awake() {
    cap = ChildNamed(transform(), "tool_color_cap");
    can = ChildNamed(transform(), "tool_color_can");
}

void PaintBucket::Start() {
    if (sprayCanTop)
        if (auto* top = sprayCanTop->GetComponent<engine::Renderer>())
            top->material()->color = canColor;
    // Comes after the top is tinted, so the top keeps the scene's alpha; from here on the strand
    // and spray colours are opaque.
    for (engine::Color* color : {&hairColor, &centerColor1, &centerColor2, &tipColor, &canColor})
        color->a = 1.0f;
}

void PaintBucket::SelectColor() {
    // Must run before the copying below, so that a can which changes its colours here publishes
    // the new ones.
    WillSelectColor();
    SharedGameState& state = SharedGameState::Instance();
    state.setActiveTool(kColor);
    state.activeColor = hairColor;
    state.activeTipColor = tipColor;
    state.activeCanColor = canColor;
    state.activeCenterColor1 = centerColor1;
    state.activeCenterColor2 = centerColor2;
    // A can that is already open has still published its colours again above; only the cap clip is
    // skipped.
    if (isActive) return;
    FadeCapTo("color_can_open");
    isActive = true;
}

void PaintBucket::DeselectColor() {
    if (!isActive) return;
    FadeCapTo("color_can_close");
    isActive = false;
}

void PaintBucket::FadeCapTo(const char* clip) {
    engine::Animation* animation = cap ? cap->GetComponent<engine::Animation>() : nullptr;
    if (!animation) return;
    animation->Stop();
    animation->CrossFade(clip, kCapFade);
}

void PaintBucket::Reflect(engine::Archive& a) {
    a.Field("hairColor", hairColor);
    a.Field("centerColor1", centerColor1);
    a.Field("centerColor2", centerColor2);
    a.Field("tipColor", tipColor);
    a.Field("canColor", canColor);
    a.Field("sprayCanTop", sprayCanTop);
    a.Field("toolId", toolId);
    a.Field("isActive", isActive);
}

}  // namespace salon
