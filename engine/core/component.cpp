/*
 * Delivers a component's lifecycle callbacks, with flags that let each step run only when it is
 * due. Enabling attaches the event listenings and may queue Start, disabling ends routines and
 * detaches, and destroying drops the listenings for good. Routines are handed to the current
 * engine's scheduler.
 */
#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/live_objects.h"
#include "engine/core/log.h"

namespace engine {

Component::~Component() {
    LiveObjects::ComponentFreed(typeCount_);
}

Transform* Component::transform() const {
    return gameObject_->transform();
}

const std::string& Component::name() const {
    return gameObject_->name();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

// The flag is stored even when no callback is due. awoken_ is tested before gameObject_ is read,
// so a component not yet awoken may be switched without a game object.
void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!awoken_ || !gameObject_->activeInHierarchy()) return;
    if (enabled)
        RunEnable();
    else
        RunDisable();
}

void Component::RunAwake() {
    if (awoken_) return;
    awoken_ = true;
    Awake();
}

void Component::RunEnable() {
    if (enableDelivered_ || destroyRequested()) return;
    enableDelivered_ = true;
    if (!started_ && !startQueued_ && wantsUpdates()) {
        startQueued_ = true;
        gameObject_->scene()->QueueStart(this);
    }
    // Attached before OnEnable, so an event raised inside OnEnable can already reach this
    // component's handlers.
    for (auto& listening : listenings_) listening->Attach();
    OnEnable();
}

void Component::RunDisable() {
    if (!enableDelivered_) return;
    // Cleared before anything else runs, so a nested disable from OnDisable returns at the top
    // instead of delivering it twice.
    enableDelivered_ = false;
    StopAllRoutines();
    for (auto& listening : listenings_) listening->Detach();
    OnDisable();
}

void Component::RunDestroy() {
    // OnDestroy is paired with Awake: a component that was not awoken gets neither.
    if (!awoken_ || destroyDelivered_) return;
    destroyDelivered_ = true;
    // Before OnDestroy: it may destroy this component at once, and nothing is heard after.
    listenings_.clear();
    OnDestroy();
}

void Component::AddListening(std::unique_ptr<detail::Listening> listening) {
    if (destroyDelivered_) return;  // it would never be heard
    if (enableDelivered_) listening->Attach();
    listenings_.push_back(std::move(listening));
}

bool detail::HearsEvents(const Component& owner) {
    return !owner.destroyRequested() && owner.gameObject()->liveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!isActiveAndEnabled()) {
        // It would end at once with its owner.
        Log::Warning(
            "routine not started: " + std::string(gameObject_ ? gameObject_->name() : "?") +
            " is inactive or the component disabled");
        return {};
    }
    if (!Engine::HasCurrent()) {
        Log::Warning("routine not started: no engine runs routines");
        return {};
    }
    return Engine::Current().routines().Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    if (Engine::HasCurrent()) Engine::Current().routines().Stop(handle);
}

void Component::StopAllRoutines() {
    if (startedRoutines_ && Engine::HasCurrent()) Engine::Current().routines().StopAllOf(this);
}

}  // namespace engine
