#pragma once
// The grown-up gate as a panel: a greeting, a line on what lies behind it, instructions, a row
// of digit fields and a numeric keypad. The grown-up types a four-digit birth year; the gate
// succeeds when the age it gives lies within [minimumAge, maximumAge], both included.
//
// The panel only reports: a caller sets itself as StateChangeListener, calls Show() and reacts
// to the changes (ParentalGate does the usual round: shake and retry on Failure, hide and go
// on or not on Success and Cancelled). Keys work only while Showing.
//
//   Hidden -> Showing -> Cancelled | Success | Failure
//   Failure -> Shake(): Shaking -> ShakingFinished (after _shakeDurationSeconds) -> Show()
#include <array>
#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "engine/core/component.h"
#include "game/parental/parental_lock_layout.h"

namespace salon {

class ParentalLockPanel : public engine::Component {
  public:
    enum State : int {
        Hidden = 0,
        Showing = 1,
        Cancelled = 2,
        Failure = 3,
        Success = 4,
        Shaking = 5,
        ShakingFinished = 6,
    };

    class IStateChangeListener {
      public:
        virtual ~IStateChangeListener() = default;
        virtual void ParentalLockAfterStateChange(State from, State to) = 0;
    };

    void Show();
    void Hide();
    /// The refusal: the panel shakes sideways for _shakeDurationSeconds.
    void Shake();
    /// Every digit field back to "_"; the next key fills the first.
    void ResetDigits();
    /// Bound to the cancel button and the keypad's; ignored unless Showing.
    void OnButtonPressed(int buttonId);

    const std::string& Title() const { return _title; }
    void SetTitle(std::string title);
    State CurrentState() const { return _state; }
    IStateChangeListener* StateChangeListener() const;
    /// A listener that is a scene object is dropped once it is destroyed.
    void SetStateChangeListener(IStateChangeListener* listener);

    /// The arrangement in use, or null when the scene gave none.
    const ParentalLockLayout* selectedLayout() const { return _selectedLayout; }
    int currentDigit() const { return _currentDigit; }

    /// Ages in whole years: the current year minus the typed one.
    int minimumAge = 18;
    int maximumAge = 100;
    /// The calendar year on the local clock; tests fix it.
    std::function<int()> currentYear;

    /// Keys of "My/lang" for the greeting, the instructions and the information line.
    std::string _hiKey = "parental_gate_hi";
    std::string _instructionsKey = "parental_gate_instructions";
    std::string _informationKey = "parental_gate_information";
    ParentalLockLayout _portraitLayout;
    ParentalLockLayout _landscapeLayout;
    float _shakeDurationSeconds = 0.5f;

    ENGINE_COMPONENT_NAME(ParentalLockPanel)
    void Reflect(engine::Archive& archive) override;

  protected:
    void Awake() override;
    void Update() override;

  private:
    void SelectLayout();
    void ChangeState(State to);
    void CheckInput();
    void SetDigitText(int field, const std::string& text) const;
    void ListenToButtons(const ParentalLockLayout& layout);

    const std::string _digitDefaultText = "_";
    const std::array<std::string, 10> _zeroToNine{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    ParentalLockLayout* _selectedLayout = nullptr;
    int _screenWidth = 0;
    int _screenHeight = 0;
    int _currentDigit = 0;
    State _state = Hidden;
    glm::vec3 _backgroundPositionBeforeShake{0.0f};
    float _shakeStartTime = 0.0f;
    std::string _title;
    IStateChangeListener* _listener = nullptr;
    /// Set when the listener is a scene object, so a destroyed one is not called.
    engine::Ref<engine::Object> _listenerObject;
    bool _listenerIsObject = false;
};

/// The year of today's date on the local clock.
int LocalCalendarYear();

}  // namespace salon
