#include "game/tools/tool_comb.h"

#include "game/hair/hair.h"
#include "game/tools/finger_reach.h"
#include "game/tools/strand_grab.h"
#include "game/tools/tool_context.h"

namespace salon {

void ToolComb::Initialize() {
    soundNames = {"comb_action_01", "comb_action_02", "comb_action_03"};
}

float ToolComb::Reach(const Hair& hair) {
    const float reach = hair.wasGrabbedLastFrame ? kHoldReach : kCatchReach;
    // A beard's reach does not grow with its length.
    return !hair.isBeard && hair.length > 1.0f ? reach * hair.length : reach;
}

// Inlined into the pass, where it runs for every strand.
inline bool ToolComb::MayCombInPass(const Hair& hair, glm::vec2 finger) {
    if (hair.isShaved) return false;
    if (hair.wasGrabbedLastFrame || hair.goDownFramesLeft > 0) return true;  // to let go of
    return !NoPointNear(hair, finger, Reach(hair), hair.isBeard ? 1 : 0, kTipBias);
}

bool ToolComb::MayComb(const Hair& hair, glm::vec2 finger) {
    return MayCombInPass(hair, finger);
}

void ToolComb::Action(glm::vec3 mousePosition, glm::vec3 previousMousePosition, float dt) {
    bool caughtAny = false;
    const auto mayComb = [](const Hair& hair, glm::vec2 finger) {
        return MayCombInPass(hair, finger);
    };
    c->hairs.ForEachMaybeActedOn(mousePosition, mayComb, [&](Hair* hair) {
        caughtAny |= Comb(mousePosition, previousMousePosition, dt, hair);
    });
    StrandGrab::PlayStrokeSound(soundNames, mousePosition, previousMousePosition, dt, caughtAny);
    c->hairUpdates = 10;  // strands go on settling for ten frames after the finger lifts
}

bool ToolComb::Comb(glm::vec3 mousePosition, glm::vec3 previousMousePosition, float dt,
                    Hair* hair) {
    if (hair->isShaved) return false;
    const StrandSpace& strand = hair->space();
    const glm::vec2 finger(strand.ToLocal(mousePosition));

    const float reach = Reach(*hair);
    // A beard is never caught at its root.
    const int first = hair->isBeard ? 1 : 0;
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
