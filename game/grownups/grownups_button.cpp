/*
 * Answers a tap on the Button of its own object with the click and pop, then calls
 * OpenThroughGate, which does nothing while the panel is up.
 */
#include "game/grownups/grownups_button.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "game/grownups/grownups_panel.h"
#include "game/grownups/touch_answer.h"

namespace salon {

void GrownupsButton::Awake() {
    if (auto* button = GetComponent<engine::Button>())
        Listen(button->onClick, [this] { OnClicked(); });
    else
        engine::Log::Warning("GrownupsButton on " + name() + " has no Button");
}

void GrownupsButton::OnClicked() {
    AnswerTouch(gameObject());
    GrownupsPanel::OpenThroughGate();
}

}  // namespace salon
