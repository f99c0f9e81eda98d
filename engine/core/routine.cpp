#include "engine/core/routine.h"

#include <algorithm>
#include <exception>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {
namespace {
detail::RoutineControl& ControlOf(std::coroutine_handle<Routine::promise_type> h) {
    return *h.promise().control;
}
}  // namespace

void Routine::promise_type::unhandled_exception() {
    // Routines never throw across the frame loop; log and end this one.
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("routine ended by exception: ") + e.what());
    } catch (...) {
        Log::Error("routine ended by an unknown exception");
    }
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool Routine::Awaiter::await_suspend(std::coroutine_handle<promise_type> waiting) {
    auto& scheduler = Engine::Current().routines();
    auto& parent = ControlOf(waiting);
    RoutineHandle started = scheduler.Start(parent.owner, std::move(child));
    auto childControl = started.lock();
    if (!childControl || childControl->done) return false;  // finished at once: go on
    parent.wait = detail::WaitKind::Routine;
    childControl->parent = &parent;
    return true;
}

void RoutineHandle::Awaiter::await_suspend(std::coroutine_handle<Routine::promise_type> waiting) {
    auto& parent = ControlOf(waiting);
    parent.wait = detail::WaitKind::Routine;
    target->parent = &parent;
}

void detail::WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> waiting) {
    auto& c = ControlOf(waiting);
    const Time& time = Engine::Current().time();
    c.wait = kind;
    c.frameAtWait = time.frameCount();
    c.wakeTime = time.time() + seconds;
    c.condition = std::move(condition);
}

RoutineScheduler::RoutineScheduler() { routines_.reserve(256); }
RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    auto handle = routine.release();
    if (!handle) return {};
    std::shared_ptr<detail::RoutineControl> control = handle.promise().control;
    control->handle = handle;
    control->owner = owner;
    routines_.push_back(control);
    RoutineHandle result(control);
    Resume(*control);
    return result;
}

void RoutineScheduler::Resume(detail::RoutineControl& c) {
    if (c.done) return;
    c.wait = detail::WaitKind::None;
    c.running = true;
    c.handle.resume();
    c.running = false;
    if (c.handle.done() || c.stopRequested) Finish(c);
}

void RoutineScheduler::Finish(detail::RoutineControl& c) {
    if (c.done) return;
    if (c.running) {
        // Stopped from inside itself: destroy once it has suspended (Resume comes back here).
        c.stopRequested = true;
        return;
    }
    c.done = true;
    c.condition = nullptr;
    if (c.wait == detail::WaitKind::Routine) {
        for (auto& other : routines_)
            if (other->parent == &c) other->parent = nullptr;
    }
    auto h = c.handle;
    c.handle = {};
    if (h) h.destroy();
    needsCompaction_ = true;
    if (detail::RoutineControl* parent = c.parent) {
        c.parent = nullptr;
        if (!parent->done && parent->wait == detail::WaitKind::Routine) Resume(*parent);
    }
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (auto c = handle.lock()) {
        c->parent = nullptr;  // a stopped routine does not wake its waiter
        Finish(*c);
    }
}

void RoutineScheduler::StopAllOf(const Component* owner) {
    // Index loop: finishing may start nothing, but keep it robust against growth.
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        auto& c = *routines_[i];
        if (c.owner == owner && !c.done) {
            c.parent = nullptr;
            Finish(c);
        }
    }
}

void RoutineScheduler::StopAll() {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        routines_[i]->parent = nullptr;
        Finish(*routines_[i]);
    }
    Compact();
}

bool RoutineScheduler::Due(const detail::RoutineControl& c, double time,
                           std::uint64_t frame) const {
    if (c.done || c.running || c.frameAtWait >= frame) return false;
    switch (c.wait) {
        case detail::WaitKind::NextFrame: return true;
        case detail::WaitKind::Seconds: return time >= c.wakeTime;
        case detail::WaitKind::Condition: return !c.condition || c.condition();
        default: return false;
    }
}

void RoutineScheduler::RunFramePhase(double time, std::uint64_t frame) {
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto& c = *routines_[i];
        if (Due(c, time, frame)) Resume(c);
    }
    Compact();
}

void RoutineScheduler::RunEndOfFramePhase(std::uint64_t frame) {
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto& c = *routines_[i];
        if (!c.done && !c.running && c.wait == detail::WaitKind::EndOfFrame) Resume(c);
    }
    Compact();
}

void RoutineScheduler::Compact() {
    if (!needsCompaction_) return;
    std::erase_if(routines_, [](const auto& c) { return c->done; });
    needsCompaction_ = false;
}

std::size_t RoutineScheduler::runningCount() const {
    return std::count_if(routines_.begin(), routines_.end(), [](const auto& c) { return !c->done; });
}

}  // namespace engine
