/*
 * Ties the input's multi-touch switch to this component's enabled state; disabling turns it on
 * whatever it was before.
 */
#include "game/salon/multitouch_disabler.h"

#include "engine/core/engine.h"
#include "engine/input/input.h"

namespace salon {

void MultitouchDisabler::OnEnable() {
    engine::Input::Install(engine::Engine::Current()).SetMultiTouchEnabled(false);
}

void MultitouchDisabler::OnDisable() {
    if (engine::Input* input = engine::Input::Current()) input->SetMultiTouchEnabled(true);
}

}  // namespace salon
