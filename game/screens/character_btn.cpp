/*
 * Turns a click on the button of the same object into the choice of a customer: Awake binds the
 * click, and LoadScene hands over to the CharacterPhoto.
 */
#include "game/screens/character_btn.h"

#include "engine/core/archive.h"
#include "engine/core/log.h"
#include "engine/platform/publisher_service.h"
#include "engine/ui/button.h"
#include "game/screens/character_photo.h"

namespace salon {

namespace {
// The screen state the publisher is told when a customer is chosen from the buttons.
constexpr int kCustomerChosenState = 2;
}  // namespace

void CharacterBtn::Awake() {
    _characterBtn = GetComponent<engine::Button>();
    // Without a button nothing is bound, but LoadScene can still be called directly.
    if (_characterBtn)
        Listen(_characterBtn->onClick, [this] { LoadScene(); });
    else
        engine::Log::Warning("CharacterBtn: " + name() + " has no button");
}

void CharacterBtn::LoadScene() {
    // Checked before the publisher call, so a button without a customer reports no screen change.
    if (!_characterPhoto) {
        engine::Log::Warning("CharacterBtn: " + name() + " has no customer to choose");
        return;
    }
    engine::PublisherService::ChangeState(kCustomerChosenState);
    _characterPhoto->Choose();
}

void CharacterBtn::Reflect(engine::Archive& a) {
    a.Field("_characterPhoto", _characterPhoto);
}

}  // namespace salon
