#pragma once
// Shared by the core tests: a component that writes each callback it gets into a list, and a
// fixture with an engine stepping a fixed 0.1 s frame.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace engine::test {

using Calls = std::vector<std::string>;

/// Writes "<id>.<Callback>" for each call, then runs the hook for it, if any.
class Probe : public Component {
  public:
    Probe(Calls* calls, std::string id) : calls_(calls), id_(std::move(id)) {}

    std::function<void(Probe&)> onStart, onUpdate, onLateUpdate, onDisable, onDestroy, onPause;

    void Note(const std::string& what) {
        if (calls_) calls_->push_back(id_ + "." + what);
    }
    const std::string& id() const { return id_; }

  protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Run("Start", onStart); }
    void Update() override { Run("Update", onUpdate); }
    void LateUpdate() override { Run("LateUpdate", onLateUpdate); }
    void OnDisable() override { Run("OnDisable", onDisable); }
    void OnDestroy() override { Run("OnDestroy", onDestroy); }
    void OnApplicationPause(bool paused) override { Run(paused ? "Pause" : "Resume", onPause); }
    void OnGUI() override { Note("OnGUI"); }

  private:
    void Run(const char* what, const std::function<void(Probe&)>& hook) {
        Note(what);
        // A copy, so that a hook may clear itself.
        if (!hook) return;
        auto copy = hook;
        copy(*this);
    }
    Calls* calls_;
    std::string id_;
};

class CoreTest : public ::testing::Test {
  protected:
    static constexpr float kDt = 0.1f;

    Probe* AddProbe(GameObject* go, const std::string& id) {
        return go->AddComponent<Probe>(&calls, id);
    }
    /// A new active root object with one probe named like the object.
    Probe* MakeProbe(const std::string& name, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name);
        if (parent) go->transform()->SetParent(parent, false);
        return AddProbe(go, name);
    }
    Calls Take() {
        Calls out;
        out.swap(calls);
        return out;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) eng.Step(kDt);
    }

    Calls calls;  // declared before the engine: its teardown still writes here
    Engine eng;
};

}  // namespace engine::test
