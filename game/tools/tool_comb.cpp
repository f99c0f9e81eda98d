#include "game/tools/tool_comb.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/audio/sound_manager.h"
#include "game/core/character_holder.h"
#include "game/hair/hair.h"

namespace salon {

namespace {
constexpr float kFirstFrameReach = 0.1f;
constexpr float kHoldingReach = 0.5f;
constexpr float kPullStrength = 3.0f;
constexpr float kSoundSpeed = 0.002f;
}  // namespace

void ToolComb::Initialize() { soundNames = {"comb_action_01", "comb_action_02", "comb_action_03"}; }

void ToolComb::Action(glm::vec3 mousePosition, glm::vec3 previousMousePosition, float dt) {
    bool caughtAny = false;
    for (Hair* hair : c->hairs)
        if (Comb(mousePosition, previousMousePosition, dt, *hair)) caughtAny = true;
    float speed = mouseDistance(glm::vec2(mousePosition), glm::vec2(previousMousePosition)) / dt;
    if (speed > kSoundSpeed && caughtAny)
        SoundManager::SharedInstance().PlayUniqueSoundClipInGroup(soundNames, "Sounds/");
    c->hairUpdates = 10;
}

bool ToolComb::Comb(glm::vec3 mousePosition, glm::vec3 previousMousePosition, float dt, Hair& hair) {
    if (hair.isShaved) return false;
    engine::Transform* t = hair.transform();
    const glm::vec2 f(t->InverseTransformPoint(mousePosition));
    float reach = hair.wasGrabbedLastFrame ? kHoldingReach : kFirstFrameReach;
    int first = 0;
    if (hair.isBeard)
        first = 1;  // a beard is never caught at its root
    else if (hair.length > 1.0f)
        reach *= hair.length;

    float best = reach;
    int caught = -1;
    for (int i = first; i < 4; ++i) {
        float d = glm::distance(hair.p[i], f);
        hair.distances[i] = std::min(d, reach);
        // The bias favours points further along the strand when distances are nearly equal.
        if (d - 0.018f * static_cast<float>(i) < best) {
            caught = i;
            best = d;
        }
    }
    if (caught < 0) {
        hair.wasGrabbedLastFrame = false;
        if (hair.goDownFramesLeft > 0) hair.UpdateHair();
        return false;
    }
    if (caught == 3 && hair.length > 0.15f)
        for (int j = 0; j < 3; ++j) hair.distances[j] = reach * (1.0f - 0.1f * static_cast<float>(j));
    hair.wasGrabbedLastFrame = true;

    const glm::vec2 delta = f - glm::vec2(t->InverseTransformPoint(previousMousePosition));
    for (int j = 1; j < 4; ++j) hair.p[j] += delta * kPullStrength * (reach - hair.distances[j]);
    hair.limitLength();
    hair.UpdateColors();
    hair.UpdatePositions();
    if (hair.length > 0.2f)
        hair.goDownFramesLeft = static_cast<int>(5.0f + 5.0f * engine::Random::Current().value());
    return true;
}

}  // namespace salon
