#include "game/tools/tool_comb.h"

#include "game/hair/hair.h"
#include "game/tools/strand_grab.h"
#include "game/tools/tool_context.h"

namespace salon {

void ToolComb::Initialize() {
    soundNames = {"comb_action_01", "comb_action_02", "comb_action_03"};
}

void ToolComb::Action(glm::vec3 mousePosition, glm::vec3 previousMousePosition, float dt) {
    bool caughtAny = false;
    for (Hair* hair : c->hairs) caughtAny |= Comb(mousePosition, previousMousePosition, dt, hair);
    StrandGrab::PlayStrokeSound(soundNames, mousePosition, previousMousePosition, dt, caughtAny);
    c->hairUpdates = 10;  // strands go on settling for ten frames after the finger lifts
}

bool ToolComb::Comb(glm::vec3 mousePosition, glm::vec3 previousMousePosition, float dt,
                    Hair* hair) {
    if (hair->isShaved) return false;
    const StrandSpace& strand = hair->space();
    const glm::vec2 finger(strand.ToLocal(mousePosition));

    float reach = hair->wasGrabbedLastFrame ? kHoldReach : kCatchReach;
    // A beard is never caught at its root, and its reach does not grow with its length.
    const int first = hair->isBeard ? 1 : 0;
    if (!hair->isBeard && hair->length > 1.0f) reach *= hair->length;

    const int caught = StrandGrab::Catch(*hair, finger, reach, first, kTipBias, hair->distances);
    if (caught < 0) {
        StrandGrab::LetGo(*hair);
        return false;
    }
    const glm::vec2 delta = finger - glm::vec2(strand.ToLocal(previousMousePosition));
    StrandGrab::Pull(*hair, caught, reach, delta, hair->distances);
    hair->limitLength();
    hair->UpdateColors();
    hair->UpdatePositions();
    StrandGrab::StartFalling(*hair, 5.0f, 5.0f);
    return true;
}

}  // namespace salon
