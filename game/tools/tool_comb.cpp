#include "game/tools/tool_comb.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/audio/sound_manager.h"
#include "game/hair/hair.h"
#include "game/tools/tool_context.h"

namespace salon {

void ToolComb::Initialize() {
    soundNames = {"comb_action_01", "comb_action_02", "comb_action_03"};
}

void ToolComb::Action(glm::vec3 mousePosition, glm::vec3 previousMousePosition, float dt) {
    bool caughtAny = false;
    for (Hair* hair : c->hairs) caughtAny |= Comb(mousePosition, previousMousePosition, dt, hair);
    // The speed measure goes through the camera, so it is only taken for a stroke that caught
    // something. A paused frame (dt 0) has no speed, so it is never heard.
    if (caughtAny && dt > 0.0f &&
        mouseDistance(glm::vec2(mousePosition), glm::vec2(previousMousePosition)) / dt >
            kSoundSpeed)
        SoundManager::SharedInstance().PlayUniqueSoundClipInGroup(soundNames, "Sounds/");
    c->hairUpdates = 10;  // strands go on settling for ten frames after the finger lifts
}

namespace {
// True when every control point from `first` on lies clearly beyond the reach plus its bias,
// so none can be caught. Squared distances with a 1 % margin: no square root for the many
// strands far from the finger, and a point near the edge is left to the exact test.
bool NoPointNear(const Hair& hair, glm::vec2 finger, int first, float reach) {
    for (int i = first; i < 4; ++i) {
        const glm::vec2 d = hair.p[i] - finger;
        const float limit = 1.01f * (reach + ToolComb::kTipBias * i);
        if (d.x * d.x + d.y * d.y <= limit * limit) return false;
    }
    return true;
}

bool LetGo(Hair* hair) {
    hair->wasGrabbedLastFrame = false;
    if (hair->goDownFramesLeft > 0) hair->UpdateHair();
    return false;
}
}  // namespace

bool ToolComb::Comb(glm::vec3 mousePosition, glm::vec3 previousMousePosition, float dt,
                    Hair* hair) {
    if (hair->isShaved) return false;
    const StrandSpace& strand = hair->space();
    const glm::vec2 finger(strand.ToLocal(mousePosition));

    float reach = hair->wasGrabbedLastFrame ? kHoldReach : kCatchReach;
    // A beard is never caught at its root, and its reach does not grow with its length.
    const int first = hair->isBeard ? 1 : 0;
    if (!hair->isBeard && hair->length > 1.0f) reach *= hair->length;

    if (NoPointNear(*hair, finger, first, reach)) {
        // distances is scratch, read only once a strand is caught.
        return LetGo(hair);
    }

    float best = reach;
    int caught = -1;
    for (int i = first; i < 4; ++i) {
        const float d = glm::distance(hair->p[i], finger);
        hair->distances[i] = std::min(d, reach);
        if (d - kTipBias * i < best) {
            caught = i;
            best = d;
        }
    }
    if (caught < 0) return LetGo(hair);
    // Held at its tip, a strand moves almost as a whole.
    if (caught == 3 && hair->length > 0.15f)
        for (int j = 0; j < 3; ++j) hair->distances[j] = reach * (1.0f - 0.1f * j);
    hair->wasGrabbedLastFrame = true;

    const glm::vec2 delta = finger - glm::vec2(strand.ToLocal(previousMousePosition));
    for (int j = 1; j < 4; ++j) hair->p[j] += delta * 3.0f * (reach - hair->distances[j]);
    hair->limitLength();
    hair->UpdateColors();
    hair->UpdatePositions();
    if (hair->length > 0.2f)
        hair->goDownFramesLeft = static_cast<int>(5.0f + 5.0f * engine::Random::Current().value());
    return true;
}

}  // namespace salon
