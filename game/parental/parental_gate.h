#pragma once
// "Ask a grown-up first, then do this": opens the gate panel (the prefab "Prefabs/ParentalGate")
// over the current screen and runs `onSuccess` once a grown-up has passed it. A wrong year
// shakes the panel and lets them try again; cancel closes it with nothing done. Either way
// the gate is gone afterwards and the screen behind it is as it was.
//
//   ParentalGate::Open([] { engine::Engine::Current().RequestQuit(); });
#include <functional>

#include "engine/core/component.h"
#include "game/parental/parental_lock_panel.h"

namespace salon {

class ParentalGate : public engine::Component, public ParentalLockPanel::IStateChangeListener {
  public:
    static constexpr const char* kPrefab = "Prefabs/ParentalGate";

    /// False, with nothing opened, while a gate is up or when the prefab is missing.
    static bool Open(std::function<void()> onSuccess);
    /// The gate on screen, or null.
    static ParentalGate* Current();

    ParentalLockPanel* panel() const { return _panel.get(); }
    void ParentalLockAfterStateChange(ParentalLockPanel::State from,
                                      ParentalLockPanel::State to) override;

    ENGINE_COMPONENT_NAME(ParentalGate)

  protected:
    void OnDestroy() override;
    bool wantsUpdates() const override { return false; }

  private:
    void Close();

    std::function<void()> _onSuccess;
    engine::Ref<ParentalLockPanel> _panel;
};

}  // namespace salon
