/*
 * Drags hair strands by whichever of their four control points the finger catches. Catch fills the
 * distances that Pull turns into weights, so Pull must follow a successful Catch with the same
 * reach and array. LetGo handles a strand that was not caught.
 */
#include "game/tools/strand_grab.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/audio/sound_manager.h"
#include "game/hair/hair.h"
#include "game/tools/finger_reach.h"
#include "game/tools/tool_implementation.h"

namespace salon {

int StrandGrab::Catch(const Hair& hair, glm::vec2 finger, float reach, int first, float tipBias,
                      std::array<float, 4>& distances) {
    // Leaves distances with their earlier values, so they must not be used after this -1.
    if (NoPointNear(hair, finger, reach, first, tipBias)) return -1;
    float best = reach;
    int caught = -1;
    for (int i = first; i < 4; ++i) {
        const float d = glm::distance(hair.p[i], finger);
        distances[i] = std::min(d, reach);
        // The bias counts only in the comparison; best keeps the plain distance. With tipBias
        // 0.018, point 2 at 0.06 beats point 1 at 0.05, since 0.06 - 0.036 = 0.024.
        if (d - tipBias * i < best) {
            caught = i;
            best = d;
        }
    }
    return caught;
}

void StrandGrab::LetGo(Hair& hair) {
    hair.wasGrabbedLastFrame = false;
    if (hair.goDownFramesLeft > 0) hair.UpdateHair();
}

void StrandGrab::Pull(Hair& hair, int caught, float reach, glm::vec2 delta,
                      std::array<float, 4>& distances) {
    // Replaces the measured distances: at reach 0.5, points 1 and 2 move by 0.15 and 0.3 of delta.
    if (caught == 3 && hair.length > 0.15f)
        for (int j = 0; j < 3; ++j) distances[j] = reach * (1.0f - 0.1f * j);
    hair.wasGrabbedLastFrame = true;
    // Starts at 1 so the root stays put.
    for (int j = 1; j < 4; ++j) hair.p[j] += delta * 3.0f * (reach - distances[j]);
}

void StrandGrab::StartFalling(Hair& hair, float least, float spread) {
    // The cast drops the fraction: 5 + 5 · 0.5 gives 7 frames.
    if (hair.length > 0.2f)
        hair.goDownFramesLeft =
            static_cast<int>(least + spread * engine::Random::Current().value());
}

void StrandGrab::PlayStrokeSound(const std::vector<std::string>& soundNames,
                                 glm::vec3 mousePosition, glm::vec3 previousMousePosition, float dt,
                                 bool caughtAny) {
    // The speed measure goes through the camera, so it is only taken for a stroke that caught
    // something. A paused frame (dt 0) has no speed, so it is never heard.
    if (!caughtAny || dt <= 0.0f) return;
    const float moved = ToolImplementation::mouseDistance(glm::vec2(mousePosition),
                                                          glm::vec2(previousMousePosition));
    if (moved / dt > kSoundSpeed)
        SoundManager::SharedInstance().PlayUniqueSoundClipInGroup(soundNames, "Sounds/");
}

}  // namespace salon
