/*
 * Runs an endless bob as a chain of tweens, in which each finished half starts the other with a
 * newly drawn pause and duration. Enabling starts the chain; disabling restores the position kept
 * at creation and stops both halves by name.
 */
#include "game/characters/head_peek.h"

#include "engine/core/archive.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"

namespace salon {

void HeadPeek::Awake() {
    initialPosition = transform()->localPosition();
}

void HeadPeek::OnEnable() {
    Peek();
}

void HeadPeek::OnDisable() {
    transform()->SetLocalPosition(initialPosition);
    StopAnimation();
}

void HeadPeek::StartAnimation() {
    Peek();
}

void HeadPeek::StopAnimation() {
    // These names must match the ones Peek and Dunk pass to Move, and either half may be the one
    // pending.
    engine::Tween::Stop(gameObject(), "Peek");
    engine::Tween::Stop(gameObject(), "Dunk");
}

void HeadPeek::Peek() {
    Move(Delta, "Peek", &HeadPeek::Dunk);
}

void HeadPeek::Dunk() {
    // Moves are relative, so the negated height cancels the rise: with 0.1, up 0.1 and then down
    // 0.1.
    Move(-Delta, "Dunk", &HeadPeek::Peek);
}

void HeadPeek::Move(float height, const char* name, void (HeadPeek::*next)()) {
    // Where nothing tweens (a scene loaded only to be looked at), the object stays still.
    if (!engine::Tween::Current()) return;
    auto& random = engine::Random::Current();
    const float delay = random.Range(kShortestPause, kLongestPause);
    const float time = random.Range(kShortestMove, kLongestMove);
    engine::Ref<HeadPeek> self(this);
    engine::Tween::MoveBy(gameObject(), {0.0f, height, 0.0f},
                          {.time = time,
                           .delay = delay,
                           .easeType = engine::EaseType::EaseOutQuad,
                           .isLocal = true,
                           .name = name,
                           .onComplete = [self, next] {
                               // The component may be gone or disabled when the tween completes;
                               // the chain then ends here.
                               if (self && self->isActiveAndEnabled()) (self.get()->*next)();
                           }});
}

void HeadPeek::Reflect(engine::Archive& a) {
    a.Field("Delta", Delta);
}

}  // namespace salon
