#pragma once
// Base of all behaviour on a game object. Override what you need; the engine calls them in
// the frame order of frame_phase.h.
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/event_listening.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

/// Names a component type once, in a public section of its class: the typeName() override and
/// the kTypeName that ComponentRegistry::Register<T>() reads.
///
///   class Camera final : public Component {
///     public:
///       ENGINE_COMPONENT_NAME(Camera)
#define ENGINE_COMPONENT_NAME(Class)                                               \
    static constexpr const char* kTypeName = #Class;                               \
    const char* typeName() const override {                                        \
        static_assert(std::is_same_v<std::remove_cvref_t<decltype(*this)>, Class>, \
                      "ENGINE_COMPONENT_NAME(" #Class ") is in another class");    \
        return kTypeName;                                                          \
    }

namespace engine {

class GameObject;
class Transform;
class Archive;

class Component : public Object {
  public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    bool enabled() const { return enabled_; }
    /// Runs OnEnable / OnDisable when the change is visible (the object is active).
    void SetEnabled(bool enabled);
    /// Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    /// Type name under which the component is registered for scene files ("" if not). Given
    /// with ENGINE_COMPONENT_NAME below.
    virtual const char* typeName() const { return ""; }
    /// Reads or writes the fields that scene files and the state dump carry.
    virtual void Reflect(Archive& archive) {}

    /// Starts `routine` on this component: it runs at once up to its first wait and ends
    /// when this component is disabled or destroyed or its object deactivated. Returns a
    /// handle for StopRoutine; an empty one (and a warning) when the component is not active
    /// and enabled.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    /// Keeps `handler` on `event` for this component's life: subscribed while it is enabled
    /// and its object active (at once when that holds now), off while disabled or inactive,
    /// gone for good when it is destroyed. It is not called once this component was disabled,
    /// destroyed or asked to be destroyed, nor after the event itself is gone.
    template <typename... Args>
    void Listen(Event<Args...>& event, std::function<void(Args...)> handler) {
        AddListening(
            std::make_unique<detail::EventListening<Args...>>(*this, event, std::move(handler)));
    }
    template <typename... Args, typename Handler>
    requires std::invocable<Handler&, Args...>
    void Listen(Event<Args...>& event, Handler&& handler) {
        Listen(event, std::function<void(Args...)>(std::forward<Handler>(handler)));
    }

    // Convenience forwarding to the game object.
    template <typename T>
    T* GetComponent() const;
    const std::string& name() const;

  protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnGUI() {}
    virtual void OnPostRender() {}

    /// Components that do nothing per frame (Transform, colliders, renderers) say so, so the
    /// update lists stay short. They get no Start, Update, LateUpdate, OnGUI, OnPostRender or
    /// OnApplicationPause. Must be the same for the component's whole life.
    virtual bool wantsUpdates() const { return true; }

  private:
    friend class GameObject;
    friend class Scene;
    friend class Engine;
    friend class RoutineScheduler;

    void RunAwake();
    void RunEnable();
    void RunDisable();
    void RunDestroy();
    void AddListening(std::unique_ptr<detail::Listening> listening);

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableDelivered_ = false;  // OnEnable ran and OnDisable did not yet
    bool destroyDelivered_ =
        false;  // OnDestroy ran (an object destroyed from it is not told twice)
    bool started_ = false;
    bool startQueued_ = false;
    bool startedRoutines_ = false;  // spares the scheduler a search when none ever ran
    std::vector<std::unique_ptr<detail::Listening>> listenings_;
    std::size_t* typeCount_ = nullptr;  // LiveObjects' counter of this type, once attached
};

}  // namespace engine
