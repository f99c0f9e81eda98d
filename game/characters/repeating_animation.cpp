/*
 * Steps a small state machine that alternates between counting untouched time and watching a
 * running clip. Initialize prepares the clips' states and sets the first wait; after that the
 * per-frame check either starts the current clip or, once it has run far enough, moves to the next
 * one and restarts the count. PlayNow enters the playing state without waiting for the timer.
 */
#include "game/characters/repeating_animation.h"

#include "engine/anim/animation.h"
#include "engine/core/archive.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "game/characters/character_sounds.h"
#include "game/core/game_object_utils.h"

namespace salon {

namespace {
bool PointerHeld() {
    engine::Input* input = engine::Input::Current();
    return input && input->primaryPointerHeld();
}
}  // namespace

engine::Animation* RepeatingAnimation::Player() const {
    return GetComponent<engine::Animation>();
}

void RepeatingAnimation::Initialize() {
    engine::Animation* player = Player();
    if (!player) return;
    for (const std::string& clip : animationNames) {
        engine::AnimationState* state = player->GetState(clip);
        // A missing clip or object ends the set-up with initializationOk still false, though clips
        // handled earlier in the list keep the settings they were given.
        if (!state) return;
        for (const std::string& objectName : objectNames) {
            engine::GameObject* part = GameObjectUtils::findChildNamed(objectName, gameObject());
            if (!part) return;
            state->AddMixingTransform(part->transform());
        }
        state->layer = layer;
        state->weight = weight;
    }
    initializationOk = true;
    timeForNextAnimation = interval;
}

bool RepeatingAnimation::checkAnimationDidFinish(float dt) {
    if (animationNames.empty()) return false;
    engine::Animation* player = Player();
    if (isPlaying) {
        engine::AnimationState* state =
            player ? player->GetState(animationNames[currentIndex]) : nullptr;
        // With a break share of 0.95, a clip at 0.95 still counts as running and one at 0.96 has
        // finished. A missing player or state also counts as finished, so the cycle moves on.
        if (state && state->normalizedTime() <= normalizedBreakTime) return false;
        isPlaying = false;
        timePassed = 0.0f;
        timeForNextAnimation = interval;
        currentIndex = (currentIndex + 1) % static_cast<int>(animationNames.size());
        return shouldCrossFadeToIdle;
    }
    // A held pointer pauses the count without clearing it. The check comes after the playing
    // branch, so a clip already running can finish under the finger.
    if (PointerHeld()) return false;
    timePassed += dt;
    if (timePassed >= timeForNextAnimation) PlayNow();
    return false;
}

void RepeatingAnimation::PlayNow() {
    if (animationNames.empty()) return;
    const std::string& clip = animationNames[currentIndex];
    if (engine::Animation* player = Player()) player->CrossFade(clip, kCrossFade);
    if (characterSounds) characterSounds->PlaySoundForAnimation(clip);
    isPlaying = true;
}

// The current index stays, so an interrupted clip is the one played next, and its end is no longer
// reported to the owner.
void RepeatingAnimation::stopAnimation() {
    timePassed = 0.0f;
    isPlaying = false;
}

void RepeatingAnimation::Reflect(engine::Archive& a) {
    a.Field("animationNames", animationNames);
    a.Field("objectNames", objectNames);
    a.Field("layer", layer);
    a.Field("weight", weight);
    a.Field("shouldCrossFadeToIdle", shouldCrossFadeToIdle);
    a.Field("normalizedBreakTime", normalizedBreakTime);
    a.Field("interval", interval);
    // Run-time state: shown in dumps, never taken from a file (a clip index the file claims
    // may lie past its clips, and a set-up it claims was never made).
    if (a.isReading()) return;
    a.Field("isPlaying", isPlaying);
    a.Field("timePassed", timePassed);
    a.Field("timeForNextAnimation", timeForNextAnimation);
    a.Field("currentIndex", currentIndex);
    a.Field("initializationOk", initializationOk);
}

}  // namespace salon
