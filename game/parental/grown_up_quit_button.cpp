/*
 * Connects the object's Button to a click that plays a sound and opens one of two gates, chosen by
 * swipeGate. Both lead to Quit: the swipe card hands over a result that is tested here, while the
 * keypad gate runs its callback on success alone.
 */
#include "game/parental/grown_up_quit_button.h"

#include "engine/core/archive.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "game/audio/sound_manager.h"
#include "game/parental/parental_gate.h"
#include "game/parental/parental_lock.h"

namespace salon {

void GrownUpQuitButton::Awake() {
    auto* button = GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Warning("GrownUpQuitButton on " + name() + " has no Button");
        return;
    }
    Listen(button->onClick, [this] { OnClicked(); });
}

namespace {

void Quit() {
    // With no current engine there is nothing to ask, and the call does nothing.
    if (engine::Engine::HasCurrent()) engine::Engine::Current().RequestQuit();
}

}  // namespace

void GrownUpQuitButton::Reflect(engine::Archive& archive) {
    archive.Field("swipeGate", swipeGate);
}

void GrownUpQuitButton::OnClicked() {
    SoundManager::SharedInstance().PlaySoundClip("Sounds/ui_button_pressed");
    if (swipeGate)
        ParentalLock::Show([](bool passed) {
            if (passed) Quit();
        });
    else
        ParentalGate::Open(Quit);
}

}  // namespace salon
