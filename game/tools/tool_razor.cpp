/*
 * Trims or removes the strands under the finger. Action narrows the strands with a cheap nearness
 * test, and Razor confirms each with Touches before choosing by length and shaved state between
 * Trim and Remove. Sound needs a touched strand plus either movement or the first frame of a use,
 * while the animation is requested every frame.
 */
#include "game/tools/tool_razor.h"

#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "game/audio/sound_manager.h"
#include "game/characters/character_animation.h"
#include "game/hair/custom_line_renderer.h"
#include "game/hair/hair.h"
#include "game/tools/finger_reach.h"
#include "game/tools/tool_context.h"

namespace salon {

namespace {
// Chance per touching frame that a trimmed strand throws hair bits.
constexpr float kParticlesAbove = 0.95f;
// The last ribbon points that fall away with a trim.
constexpr int kTrimmedPoints = 6;
}  // namespace

void ToolRazor::Initialize() {
    soundNames = {"razor_action_1", "razor_action_2", "razor_action_3", "razor_action_4"};
}

void ToolRazor::SetActive(bool active) {
    if (!active) PlayIdleAnimation();
    // Set on activation and deactivation alike, so whichever came last, the next Action counts as
    // a first frame.
    firstFrame = true;
}

void ToolRazor::Action(glm::vec3 mousePosition, glm::vec3 previousMousePosition, float dt) {
    bool touchedAny = false;
    const auto mayTouch = [](const Hair& hair, glm::vec2 finger) {
        return !NoPointNear(hair, finger, kReach, 0, 0.0f);
    };
    c->hairs.ForEachMaybeActedOn(mousePosition, mayTouch, [&](Hair* hair) {
        touchedAny |= Razor(mousePosition, previousMousePosition, hair, dt);
    });
    const float moved = mouseDistance(glm::vec2(mousePosition), glm::vec2(previousMousePosition));
    // A paused frame (dt 0) has no speed; only the first frame is heard then.
    const bool moving = dt > 0.0f && moved / dt > kSoundSpeed;
    if (touchedAny && (moving || firstFrame))
        SoundManager::SharedInstance().PlayUniqueSoundClipInGroup(soundNames, "Sounds/");
    firstFrame = false;
    if (c->characterAnimation) c->characterAnimation->PlayRazorAnimation();
}

bool ToolRazor::Touches(const Hair& hair, glm::vec3 finger) {
    for (const glm::vec2& point : hair.p)
        if (glm::distance(glm::vec3(point, 0.0f), finger) < kReach) return true;
    return false;
}

bool ToolRazor::Razor(glm::vec3 mousePosition, glm::vec3 previousMousePosition, Hair* hair,
                      float dt) {
    // Remove makes a strand invisible, so this check keeps a removed strand from being taken off
    // again until something shows it.
    if (hair->customLineRenderer->isInvisible) return false;
    const glm::vec3 finger = hair->space().ToLocal(mousePosition);
    if (!Touches(*hair, finger)) return false;
    // The grabbed flag guards only Trim inside this branch; the removal below does not look at it.
    if (hair->length >= kTrimmableLength && !hair->isShaved) {
        const float r = engine::Random::Current().value();
        // Once per touch: the strand stays grabbed until the finger lifts.
        if (!hair->wasGrabbedLastFrame) Trim(*hair);
        hair->limitLength();
        hair->UpdatePositions();
        if (r > kParticlesAbove) PlayHairParticles(*hair, finger);
        return true;
    }
    Remove(*hair);
    PlayHairParticles(*hair, finger);
    return true;
}

void ToolRazor::Trim(Hair& hair) {
    hair.length -= kTrim;
    // A strand of 0.12 falls to 0.071, under 0.08, so it is set to 0.07 and loses its curl, frizz
    // and wetness; one of 0.2 is left at 0.151 and keeps its styling.
    if (hair.length < kTrimmableLength) {
        hair.length = kShortestTrim;
        hair.ResetHair();
        hair.curlFactor = hair.frizzFactor = 0.0f;
        hair.wetFactor = 0.0f;
    }
    hair.wasGrabbedLastFrame = true;
    hair.PlayHairCutoffFromIndex(hair.lengthOfLineRenderer - kTrimmedPoints);
}

void ToolRazor::Remove(Hair& hair) {
    // The falling piece is started while the strand still has its old length and is visible; the
    // lines below change both.
    hair.PlayHairCutoffFromIndex(0);
    hair.tryRemoveAccessoriesAboveIndex(0);
    hair.isShaved = true;
    // This length alone would pass Razor's trimming test, which accepts exactly kTrimmableLength;
    // isShaved is what keeps the strand on the removal path.
    hair.length = kTrimmableLength;
    hair.customLineRenderer->isInvisible = true;
    hair.customLineRenderer->SetShavedFrame(0);  // hides every point
    hair.ResetHair();
    hair.limitLength();
    hair.UpdatePositions();
}

// The scatter is added in the strand's local space and then taken to world space by
// TransformPoint, so callers must pass the local finger, not mousePosition.
void ToolRazor::PlayHairParticles(Hair& hair, glm::vec3 finger) {
    auto& random = engine::Random::Current();
    const float r1 = random.value();
    const float r2 = random.value();
    hair.playParticleSystemAtPosition(hair.transform()->TransformPoint(
        {finger.x + 0.2f * r1 - 0.1f, finger.y + 0.2f * r2 - 0.1f, 0.0f}));
}

}  // namespace salon
