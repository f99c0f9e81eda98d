/*
 * Rubs strands in two stages: MayRub cheaply rules out those the finger cannot affect, then Comb
 * catches, dries and pulls the rest. StrandGrab does the catching, pulling and releasing, and its
 * stroke sound is told whether any strand was caught.
 */
#include "game/tools/tool_towel.h"

#include <array>

#include "game/hair/hair.h"
#include "game/tools/finger_reach.h"
#include "game/tools/strand_grab.h"
#include "game/tools/tool_context.h"

namespace salon {

void ToolTowel::Initialize() {
    soundNames = {"towel_action_1", "towel_action_2", "towel_action_3"};
}

void ToolTowel::Action(glm::vec3 mousePosition, glm::vec3 previousMousePosition, float dt) {
    bool caughtAny = false;
    c->hairs.ForEachMaybeActedOn(mousePosition, MayRub, [&](Hair* hair) {
        caughtAny |= Comb(mousePosition, previousMousePosition, dt, hair);
    });
    StrandGrab::PlayStrokeSound(soundNames, mousePosition, previousMousePosition, dt, caughtAny);
    c->hairUpdates = 10;
}

bool ToolTowel::MayRub(const Hair& hair, glm::vec2 finger) {
    // A held or falling strand must reach Comb even with the finger far away, or LetGo would not
    // be called for it.
    if (hair.wasGrabbedLastFrame || hair.goDownFramesLeft > 0) return true;  // to let go of
    return !NoPointNear(hair, finger, kCatchReach, 0, 0.0f);
}

bool ToolTowel::Comb(glm::vec3 mousePosition, glm::vec3 previousMousePosition, float dt,
                     Hair* hair) {
    const StrandSpace& strand = hair->space();
    const glm::vec2 finger(strand.ToLocal(mousePosition));
    const glm::vec2 delta = finger - glm::vec2(strand.ToLocal(previousMousePosition));
    // With the finger 0.3 away, a strand held last frame can stay caught while an idle one is not
    // picked up.
    const float reach = hair->wasGrabbedLastFrame ? kHoldReach : kCatchReach;

    std::array<float, 4> distances{};
    const int caught = StrandGrab::Catch(*hair, finger, reach, 0, 0.0f, distances);
    if (caught < 0) {
        StrandGrab::LetGo(*hair);
        return false;
    }
    // At this rate a strand at wetness 0.4 takes about 3.3 seconds to dry.
    hair->wetFactor -= kDryingRate * dt;
    hair->shampooFactor = -0.1f;
    hair->RemoveShampoo();
    hair->UpdateColors();  // also keeps the wetness from going below 0
    // Returns true before the pull, so a stub keeps its shape yet still counts for the stroke
    // sound.
    if (hair->isShaved) return true;

    StrandGrab::Pull(*hair, caught, reach, delta, distances);
    hair->limitLength();
    hair->UpdatePositions();
    StrandGrab::StartFalling(*hair, 5.0f, 5.0f);
    return true;
}

}  // namespace salon
