/*
 * Passes the number stored in the scene to the publisher service once, when the component starts.
 */
#include "game/screens/auto_change_state.h"

#include "engine/core/archive.h"
#include "engine/platform/publisher_service.h"

namespace salon {

void AutoChangeState::Start() {
    engine::PublisherService::ChangeState(_changeStateNum);
}

void AutoChangeState::Reflect(engine::Archive& a) {
    a.Field("_changeStateNum", _changeStateNum);
}

}  // namespace salon
