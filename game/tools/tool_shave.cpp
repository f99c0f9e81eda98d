/*
 * Each frame every strand is either shaved at its root, handed to the scissors' Cut, or left
 * alone. Whether anything came off feeds soundFramesLeft, a countdown that bridges the gaps
 * between strands so the cutting loop does not stutter. Putting the tool away ends both the loop
 * and the countdown.
 */
#include "game/tools/tool_shave.h"

#include "engine/audio/audio_source.h"
#include "engine/core/transform.h"
#include "game/hair/custom_line_renderer.h"
#include "game/hair/hair.h"
#include "game/tools/tool_context.h"
#include "game/tools/tool_cut.h"
#include "game/tools/tool_sounds.h"

namespace salon {

void ToolShave::Initialize() {
    soundFramesLeft = 0;
}

void ToolShave::SetActive(bool active) {
    if (active) return;
    if (c && c->toolSounds && c->toolSounds->shaveMachineHitsHair)
        c->toolSounds->shaveMachineHitsHair->Stop();
    soundFramesLeft = 0;
}

void ToolShave::Action(glm::vec3 mousePosition, glm::vec3 previousMousePosition, float dt) {
    // The clipper shares the scissors' limit of falling pieces per frame.
    if (ToolCut* scissors = Scissors()) scissors->cutoffs = 0;
    bool tookAny = false;
    for (Hair* hair : c->hairs) tookAny |= Shave(mousePosition, previousMousePosition, hair, dt);
    // Restarts the countdown rather than adding to it. The update below already spends one, so the
    // loop is kept up for this call and 19 more, and the next one stops it.
    if (tookAny) soundFramesLeft = kSoundTailFrames;
    UpdateCuttingSound();
    if (c->toolSounds) c->toolSounds->PlayRazor();
}

void ToolShave::UpdateCuttingSound() {
    engine::AudioSource* cutting =
        c->toolSounds ? c->toolSounds->shaveMachineHitsHair.get() : nullptr;
    if (soundFramesLeft > 0) {
        if (cutting && !cutting->isPlaying()) cutting->Play();
        --soundFramesLeft;
    } else if (cutting) {
        cutting->Stop();
    }
}

ToolCut* ToolShave::Scissors() const {
    // An empty slot gives null here too, so callers test the result.
    return dynamic_cast<ToolCut*>(c->toolImplementations[kCut].get());
}

bool ToolShave::Shave(glm::vec3 mousePosition, glm::vec3 previousMousePosition, Hair* hair,
                      float dt) {
    // A stub yields nothing more, so passing over it does not prolong the cutting sound.
    if (hair->isShaved) return false;
    const glm::vec3 finger = hair->space().ToLocal(mousePosition);
    // Measured in the strand's own space from control point 0, the root; at exactly kShaveReach
    // the strand is already cut, not shaved.
    if (glm::distance(glm::vec3(hair->p[0], 0.0f), finger) >= kShaveReach) {
        ToolCut* scissors = Scissors();
        return scissors && scissors->Cut(mousePosition, previousMousePosition, hair, false);
    }
    ShaveToStub(*hair);
    return true;
}

void ToolShave::ShaveToStub(Hair& hair) {
    // Comes first, while the strand still has its old length, points and colours; the lines below
    // overwrite them.
    hair.PlayHairCutoffFromIndex(0);  // the whole strand falls away
    hair.tryRemoveAccessoriesAboveIndex(0);
    hair.length = kStubLength;
    hair.customLineRenderer->width = hair.baseWidth;
    hair.curlFactor = hair.frizzFactor = 0.0f;
    hair.isShaved = true;
    hair.shaveFactor = 0.0f;

    hair.p[3] = {0.0f, 1.0f};
    const glm::vec2 v = hair.p[3] - hair.p[0];
    // With the root at (0, 0), v is (0, 1), so the inner points land at heights 0.0264 and 0.0528.
    // The tip is still a full unit up until limitLength() runs.
    hair.p[1] = v * 0.33f * hair.length;
    hair.p[2] = v * 0.66f * hair.length;
    hair.limitLength();
    hair.updateCurlFactor();  // stubble frame 0
    hair.UpdatePositions();

    hair.wetFactor = 0.0f;
    hair.shampooFactor = -1.0f;
    hair.RemoveShampoo();
    // The middle colours go back to the strand's base and tip colours before UpdateColors() is
    // called, as do the wetness and foam.
    hair.centerColor1 = hair.baseColor;
    hair.centerColor2 = hair.tipColor;
    hair.UpdateColors();
    hair.playParticleSystemAtPosition(hair.customLineRenderer->transform()->position());
}

}  // namespace salon
