#include "game/tools/tool_grow.h"

#include "game/hair/custom_line_renderer.h"
#include "game/hair/hair.h"
#include "game/tools/tool_context.h"
#include "game/tools/tool_sounds.h"

namespace salon {

namespace {
// Ten strand updates of growth (0.005 each) after the bottle brings a shaved strand back.
constexpr int kRegrowthFrames = 10;
}  // namespace

void ToolGrow::Action(glm::vec3 mousePosition, glm::vec3 previousMousePosition, float dt) {
    for (Hair* hair : c->hairs) Grow(mousePosition, hair, dt);
    if (c->toolSounds) c->toolSounds->PlayGrow();
    c->hairUpdates = 10;  // strands go on settling for ten frames after the finger lifts
}

bool ToolGrow::Touches(const Hair& hair, glm::vec3 finger) {
    const float reach = hair.isMustache ? kMustacheReach : kReach;
    for (int i = 0; i < 4; ++i)
        if (glm::distance(glm::vec3(hair.p[i], 0.0f), finger) - kTipBias * i < reach) return true;
    return false;
}

void ToolGrow::Grow(glm::vec3 mousePosition, Hair* hair, float dt) {
    if (!Touches(*hair, hair->space().ToLocal(mousePosition))) return;
    hair->customLineRenderer->isInvisible = false;
    if (hair->isShaved) {
        Unshave(*hair);
    } else if (hair->length < hair->maxLength) {
        hair->length += kGrowthPerSecond * dt;
        hair->ensureMinimumLength();
        hair->UpdatePositions();
        hair->growFrame = 0;
    } else {
        hair->BounceHair();
    }
}

void ToolGrow::Unshave(Hair& hair) {
    hair.shaveFactor += 0.08f;
    hair.length += 0.007f;
    if (hair.shaveFactor >= 1.0f) hair.length -= 0.03f;
    hair.UpdateColors();
    hair.isShaved = false;
    hair.growFrame = kRegrowthFrames;
    HangDown(hair);
    hair.ensureMinimumLength();
    hair.updateCurlFactor();
    hair.UpdatePositions();
    hair.UpdateHair();  // which also grows it by one frame
}

void ToolGrow::HangDown(Hair& hair) {
    // The stub stood straight out of the scalp; the hair around it falls from the root. It
    // hangs straight: growth stretches each segment along its own way.
    const StrandSpace& space = hair.space();
    const glm::vec3 root = space.ToWorld(glm::vec3(0.0f));
    const glm::vec2 down(space.ToLocal(root - glm::vec3(0.0f, 1.0f, 0.0f)));
    if (glm::length(down) < 1e-6f) return;
    const glm::vec2 segment = glm::normalize(down) * (0.25f * hair.length);
    for (int i = 1; i < 4; ++i) hair.p[i] = hair.p[i - 1] + segment;
}

}  // namespace salon
