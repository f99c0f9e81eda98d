/*
 * Plays the click, then pops the touched element in two tweens: up to 1.08 in 0.07 s, then back to
 * 1 in 0.2 s, so an undisturbed answer takes 0.27 s.
 */
#include "game/grownups/touch_answer.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "game/audio/sound_manager.h"

namespace salon {
namespace {

constexpr const char* kClickSound = "Sounds/ui_button_pressed";
constexpr const char* kPopTween = "GrownupsPop";
constexpr float kPopScale = 1.08f;
constexpr float kPopSeconds = 0.07f;
constexpr float kSettleSeconds = 0.2f;

}  // namespace

void AnswerTouch(engine::GameObject* element) {
    SoundManager::SharedInstance().PlaySoundClip(kClickSound);
    // A null element still gives the click.
    if (!element) return;
    // From rest every time, so quick taps never leave it swollen.
    engine::Tween::Stop(element, kPopTween);
    element->transform()->SetLocalScale(glm::vec3(1.0f));
    engine::Tween::ScaleTo(element, glm::vec3(kPopScale),
                           {.time = kPopSeconds,
                            .easeType = engine::EaseType::EaseOutQuad,
                            .name = kPopTween,
                            .onComplete = [element] {
                                // The return carries the same name as the pop, so the Stop of the
                                // next touch ends whichever half is running. EaseOutBack dips a
                                // little below 1 before it settles.
                                engine::Tween::ScaleTo(element, glm::vec3(1.0f),
                                                       {.time = kSettleSeconds,
                                                        .easeType = engine::EaseType::EaseOutBack,
                                                        .name = kPopTween});
                            }});
}

}  // namespace salon
