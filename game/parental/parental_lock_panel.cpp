/*
 * Drives the birth-year gate as a state machine. Awake binds the buttons of both arrangements,
 * picks one by the screen's shape and hides it. Key presses fill the digit fields, and the last
 * one leads to CheckInput, which moves the state to Success or Failure. State changes go through
 * ChangeState, which locks or unlocks the buttons and then tells the listener. Update follows
 * changes of the screen's size and runs the shake until it times out.
 */
#include "game/parental/parental_lock_panel.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/archive.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/audio/sound_manager.h"
#include "game/parental/gate_text.h"

namespace salon {
namespace {

constexpr const char* kKeySound = "Sounds/ui_button_pressed";
constexpr const char* kRefusalSound = "Sounds/parental_gate_refused";

float Now() {
    return static_cast<float>(engine::Time::Current().time());
}

}  // namespace

int LocalCalendarYear() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900, so 124 means 2024.
    return local.tm_year + 1900;
}

void ParentalLockPanel::Reflect(engine::Archive& archive) {
    archive.Field("minimumAge", minimumAge);
    archive.Field("maximumAge", maximumAge);
    archive.Field("_hiKey", _hiKey);
    archive.Field("_instructionsKey", _instructionsKey);
    archive.Field("_informationKey", _informationKey);
    ReflectRecord(archive, "_portraitLayout",
                  [this](engine::Archive& a) { _portraitLayout.Reflect(a); });
    ReflectRecord(archive, "_landscapeLayout",
                  [this](engine::Archive& a) { _landscapeLayout.Reflect(a); });
    archive.Field("_shakeDurationSeconds", _shakeDurationSeconds);
}

void ParentalLockPanel::Awake() {
    // A year source set before Awake is kept.
    if (!currentYear) currentYear = LocalCalendarYear;
    // Both arrangements are bound once, here, so a later turn needs no new listening.
    ListenToButtons(_portraitLayout);
    ListenToButtons(_landscapeLayout);
    SetTitle("Hi!");
    const engine::Screen& screen = engine::Screen::Current();
    _screenWidth = screen.width;
    _screenHeight = screen.height;
    // Needs the screen size stored above, and has to precede Hide(), since ChangeState logs an
    // error while no layout is selected.
    SelectLayout();
    Hide();
}

void ParentalLockPanel::ListenToButtons(const ParentalLockLayout& layout) {
    for (const ParentalLockButton* b : layout.Buttons()) {
        if (!b->_button) continue;
        // The handler captures the id by value, so it does not depend on the button record staying
        // in place.
        const int id = b->_id;
        Listen(b->_button->onClick, [this, id] { OnButtonPressed(id); });
    }
}

void ParentalLockPanel::SelectLayout() {
    ParentalLockLayout* previous = _selectedLayout;
    // A square screen counts as portrait.
    const bool landscape = _screenHeight < _screenWidth;
    _selectedLayout = landscape ? &_landscapeLayout : &_portraitLayout;
    const ParentalLockLayout& other = landscape ? _portraitLayout : _landscapeLayout;
    if (other._root) other._root->SetActive(false);
    if (_selectedLayout->_root) _selectedLayout->_root->SetActive(true);

    // A turn while the gate is up carries its state over to the new arrangement.
    if (previous && previous != _selectedLayout) {
        // A shake in progress moves to the new panel. The old one returns to its resting place,
        // and the new one's position is stored as the place to go back to when the shake ends.
        if (_state == Shaking && previous->_background) {
            previous->_background->SetLocalPosition(_backgroundPositionBeforeShake);
            if (_selectedLayout->_background)
                _backgroundPositionBeforeShake = _selectedLayout->_background->localPosition();
        }
        _selectedLayout->SetVisible(_state != Hidden);
        _selectedLayout->SetButtonsInteractable(_state == Showing);
    }

    // Runs on each call, even if the arrangement stays the same, so it replaces a title set
    // through SetTitle.
    SetTitle(GateText(_hiKey));
    if (_selectedLayout->_information)
        _selectedLayout->_information->SetText(GateText(_informationKey));
    if (_selectedLayout->_instructions)
        _selectedLayout->_instructions->SetText(GateText(_instructionsKey));
}

void ParentalLockPanel::SetTitle(std::string title) {
    _title = std::move(title);
    if (_selectedLayout && _selectedLayout->_hi) _selectedLayout->_hi->SetText(_title);
}

ParentalLockPanel::IStateChangeListener* ParentalLockPanel::StateChangeListener() const {
    // A plain listener and a destroyed object both leave `_listenerObject` empty; the flag tells
    // them apart. A plain listener has to be unset by its owner before it goes away.
    if (_listenerIsObject && !_listenerObject) return nullptr;
    return _listener;
}

void ParentalLockPanel::SetStateChangeListener(IStateChangeListener* listener) {
    _listener = listener;
    // Null for a null listener and for one that is not a scene object.
    auto* object = dynamic_cast<engine::Object*>(listener);
    _listenerObject = engine::Ref<engine::Object>(object);
    _listenerIsObject = object != nullptr;
}

// The state and the buttons are settled before the listener hears of it, so the listener may
// change the state again from inside the call. For that reason the callback comes last.
void ParentalLockPanel::ChangeState(State to) {
    const State from = _state;
    _state = to;
    if (_selectedLayout)
        _selectedLayout->SetButtonsInteractable(to == Showing);
    else
        engine::Log::Error("Parental lock in a weird state");
    if (IStateChangeListener* listener = StateChangeListener())
        listener->ParentalLockAfterStateChange(from, to);
}

// Keeps the digits already typed. With every field full, digit keys do nothing, so call
// ResetDigits() before showing the gate for another try.
void ParentalLockPanel::Show() {
    ChangeState(Showing);
    if (_selectedLayout) _selectedLayout->SetVisible(true);
}

void ParentalLockPanel::Hide() {
    ChangeState(Hidden);
    if (_selectedLayout) _selectedLayout->SetVisible(false);
}

void ParentalLockPanel::OnButtonPressed(int buttonId) {
    if (_state != Showing || !_selectedLayout) return;
    SoundManager::SharedInstance().PlaySoundClip(kKeySound);
    const int fields = static_cast<int>(_selectedLayout->_digits._texts.size());
    if (buttonId == Delete) {
        // `_currentDigit` is the next field to fill, so the one to clear lies just before it: at 2
        // it steps back to 1 and blanks field 1. At 0 it stays there.
        if (_currentDigit > 0) --_currentDigit;
        SetDigitText(_currentDigit, _digitDefaultText);
    } else if (buttonId == Cancel) {
        ChangeState(Cancelled);
    } else if (buttonId >= Zero && buttonId <= Nine && _currentDigit < fields) {
        SetDigitText(_currentDigit, _zeroToNine[buttonId]);
        ++_currentDigit;
        if (_currentDigit == fields) CheckInput();
    }
}

// Reads the year back from the texts on screen, which is why SetDigitText and this method must use
// the same `_zeroToNine` strings.
void ParentalLockPanel::CheckInput() {
    int typed = 0;
    for (const engine::Ref<engine::Text>& field : _selectedLayout->_digits._texts) {
        int digit = -1;
        for (int n = 0; n < 10 && field; ++n)
            if (field->text() == _zeroToNine[n]) digit = n;
        // Typing 1, 9, 8, 5 gives 1, 19, 198, 1985.
        typed = typed * 10 + digit;
    }
    const int age = currentYear() - typed;
    // With the default limits and the year 2024, 1985 gives 39 and succeeds, 1924 gives 100 and
    // still succeeds, 2010 gives 14 and fails. The birthday plays no part.
    ChangeState(age >= minimumAge && age <= maximumAge ? Success : Failure);
}

// Needs a selected layout, which OnButtonPressed checks before it gets here.
void ParentalLockPanel::SetDigitText(int field, const std::string& text) const {
    const auto& texts = _selectedLayout->_digits._texts;
    if (field >= 0 && field < static_cast<int>(texts.size()) && texts[field])
        texts[field]->SetText(text);
}

void ParentalLockPanel::ResetDigits() {
    _currentDigit = 0;
    if (!_selectedLayout) return;
    for (const engine::Ref<engine::Text>& field : _selectedLayout->_digits._texts)
        if (field) field->SetText(_digitDefaultText);
}

// Call it with the panel at rest: its position at this moment is the one it returns to.
void ParentalLockPanel::Shake() {
    ChangeState(Shaking);
    SoundManager::SharedInstance().PlaySoundClip(kRefusalSound);
    _shakeStartTime = Now();
    if (_selectedLayout && _selectedLayout->_background)
        _backgroundPositionBeforeShake = _selectedLayout->_background->localPosition();
}

void ParentalLockPanel::Update() {
    // A turn while hidden is noticed by the first Update after Show(), because the stored size is
    // still the old one.
    if (_state == Hidden) return;
    const engine::Screen& screen = engine::Screen::Current();
    if (screen.width != _screenWidth || screen.height != _screenHeight) {
        // Comes before SelectLayout so that the arrangement being left is the one blanked. Any
        // change of size discards the typed digits, even without a change of arrangement.
        ResetDigits();
        _screenWidth = screen.width;
        _screenHeight = screen.height;
        SelectLayout();
    }
    if (_state != Shaking) return;
    engine::Transform* panel = _selectedLayout ? _selectedLayout->_background.get() : nullptr;
    const float now = Now();
    if (now - _shakeStartTime > _shakeDurationSeconds) {
        // The panel goes back before the state changes, as the listener may start another shake,
        // which would store the position it finds.
        if (panel) panel->SetLocalPosition(_backgroundPositionBeforeShake);
        ChangeState(ShakingFinished);
    } else if (panel) {
        glm::vec3 p = panel->localPosition();
        // The step, between -20 and 20, adds to the current position instead of the resting one,
        // so the panel drifts and needs the stored position at the end. One swing lasts about
        // 0.126 s (2 pi / 50), roughly four in the default half second.
        p.x += std::sin(now * 50.0f) * 20.0f;
        panel->SetLocalPosition(p);
    }
}

}  // namespace salon
