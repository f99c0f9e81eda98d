/*
 * Creates the gate from its prefab, attaches a ParentalGate to the root and lets the panel's state
 * changes drive the rest. Success and cancel both end in Close, which hides the panel and asks for
 * the root's destruction; OnDestroy then gives up the gate's place as the open one.
 */
#include "game/parental/parental_gate.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "game/core/screen_panels.h"

namespace salon {
namespace {

// One gate at a time: a second tap on a grown-up button while one is up opens nothing.
engine::Ref<ParentalGate>& OpenGate() {
    static engine::Ref<ParentalGate> gate;
    return gate;
}

}  // namespace

ParentalGate* ParentalGate::Current() {
    ParentalGate* gate = OpenGate().get();
    // A gate asked to go can still exist for a while; treating it as gone lets a new one open
    // meanwhile.
    return gate && !gate->gameObject()->destroyRequested() ? gate : nullptr;
}

bool ParentalGate::Open(std::function<void()> onSuccess) {
    if (Current()) return false;
    engine::GameObject* root = engine::Resources::Instantiate(kPrefab);
    if (!root) return false;
    auto* panel = root->GetComponentInChildren<ParentalLockPanel>(true);
    if (!panel) {
        engine::Log::Warning(std::string("parental gate: no ParentalLockPanel in ") + kPrefab);
        // The prefab's instance already exists by now, so it must be removed before reporting
        // failure.
        engine::Destroy(root);
        return false;
    }
    auto* gate = root->AddComponent<ParentalGate>();
    gate->_onSuccess = std::move(onSuccess);
    gate->_panel = panel;
    OpenGate() = gate;
    ScreenPanels::SetOpen(gate, true);
    // The callback, the panel and the listener are set before Show, so a state change it causes
    // finds the gate ready.
    panel->SetStateChangeListener(gate);
    panel->Show();
    return true;
}

void ParentalGate::ParentalLockAfterStateChange(ParentalLockPanel::State,
                                                ParentalLockPanel::State to) {
    ParentalLockPanel* panel = _panel.get();
    if (!panel) return;
    switch (to) {
        case ParentalLockPanel::Failure:
            // The gate stays open with its callback kept; once the shaking ends, the digits are
            // cleared for another try.
            panel->Shake();
            break;
        case ParentalLockPanel::ShakingFinished:
            panel->ResetDigits();
            panel->Show();
            break;
        case ParentalLockPanel::Success: {
            // Closed first: what follows may leave the scene or quit.
            std::function<void()> onSuccess = std::move(_onSuccess);
            // Close clears _onSuccess, which is why the callback was moved to a local first.
            Close();
            if (onSuccess) onSuccess();
            break;
        }
        case ParentalLockPanel::Cancelled:
            Close();
            break;
        default:
            break;
    }
}

void ParentalGate::Close() {
    _onSuccess = nullptr;
    if (ParentalLockPanel* panel = _panel.get()) panel->Hide();
    engine::Destroy(gameObject());
}

void ParentalGate::OnDestroy() {
    ScreenPanels::SetOpen(this, false);
    // A newer gate may already hold the reference, as Current ignores one on its way out, so a
    // gate clears only its own entry.
    if (OpenGate().get() == this) OpenGate().reset();
}

}  // namespace salon
