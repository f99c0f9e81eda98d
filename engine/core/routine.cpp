#include "engine/core/routine.h"

#include <algorithm>
#include <exception>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {
namespace {
detail::RoutineControl& ControlOf(std::coroutine_handle<Routine::promise_type> h) {
    return *h.promise().control;
}

// A component whose destroy was asked for gets no more calls, its routines included; they end
// with it in the Destroy phase.
bool OwnerLive(const detail::RoutineControl& c) {
    return !c.owner || (!c.owner->destroyRequested() && c.owner->gameObject()->liveInHierarchy());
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
    auto childControl = scheduler.Start(parent.owner, std::move(child)).lock();
    // The child may have stopped this routine (say, by destroying the component): stay
    // suspended so that Resume ends it.
    if (parent.stopRequested) return true;
    if (!childControl || childControl->done) return false;  // finished at once: go on
    parent.wait = detail::WaitKind::Routine;
    parent.awaited = std::move(childControl);
    ++parent.awaited->waiterCount;
    return true;
}

bool RoutineHandle::Awaiter::await_suspend(std::coroutine_handle<Routine::promise_type> waiting) {
    auto& parent = ControlOf(waiting);
    if (parent.stopRequested) return true;
    if (!target || target->done) return false;
    if (target.get() == &parent) {
        Log::Warning("a routine cannot wait for itself; it goes on");
        return false;
    }
    parent.wait = detail::WaitKind::Routine;
    parent.awaited = target;
    ++target->waiterCount;
    return true;
}

void detail::WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> waiting) {
    auto& c = ControlOf(waiting);
    const Time& time = Engine::Current().time();
    c.wait = kind;
    c.frameAtWait = time.frameCount();
    c.wakeTime = time.time() + seconds;
    c.condition = std::move(condition);
}

RoutineScheduler::RoutineScheduler() {
    routines_.reserve(256);
}
RoutineScheduler::~RoutineScheduler() {
    StopAll();
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    auto handle = routine.release();
    if (!handle) return {};
    std::shared_ptr<detail::RoutineControl> control = handle.promise().control;
    control->handle = handle;
    control->owner = owner;
    if (owner) owner->startedRoutines_ = true;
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
    if (c.stopRequested)
        Finish(c, false);
    else if (c.handle.done())
        Finish(c, true);
}

void RoutineScheduler::Finish(detail::RoutineControl& c, bool wakeWaiters) {
    if (c.done) return;
    if (c.running) {
        // Stopped from inside itself: destroy once it has suspended (Resume comes back here).
        c.stopRequested = true;
        return;
    }
    c.done = true;
    c.condition = nullptr;
    if (c.awaited) {
        --c.awaited->waiterCount;
        c.awaited.reset();
    }
    auto h = c.handle;
    c.handle = {};
    if (h) h.destroy();
    needsCompaction_ = true;
    if (wakeWaiters) WakeWaitersOf(c);
}

void RoutineScheduler::WakeWaitersOf(detail::RoutineControl& c) {
    // Index loop: a woken routine may start others. Controls stay put until Compact.
    for (std::size_t i = 0; i < routines_.size() && c.waiterCount > 0; ++i) {
        detail::RoutineControl& waiter = *routines_[i];
        if (waiter.done || waiter.awaited.get() != &c) continue;
        waiter.awaited.reset();
        --c.waiterCount;
        Resume(waiter);
    }
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (auto c = handle.lock()) Finish(*c, false);
}

void RoutineScheduler::StopAllOf(const Component* owner) {
    // Index loop: a routine's locals may start routines as they are destroyed.
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        auto& c = *routines_[i];
        if (c.owner == owner && !c.done) Finish(c, false);
    }
}

void RoutineScheduler::StopAll() {
    for (std::size_t i = 0; i < routines_.size(); ++i) Finish(*routines_[i], false);
    Compact();
}

bool RoutineScheduler::Due(const detail::RoutineControl& c, double time,
                           std::uint64_t frame) const {
    // Game time adds up float frame times; without the slack a wait of exactly n frames
    // could slip by one.
    constexpr double kTimeSlack = 1e-6;
    if (c.done || c.running || c.frameAtWait >= frame || !OwnerLive(c)) return false;
    switch (c.wait) {
        case detail::WaitKind::NextFrame:
            return true;
        case detail::WaitKind::Seconds:
            return time + kTimeSlack >= c.wakeTime;
        case detail::WaitKind::Condition:
            return !c.condition || c.condition();
        default:
            return false;
    }
}

void RoutineScheduler::RunFramePhase(double time, std::uint64_t frame) {
    // Routines started while this runs have already run to their first wait.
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
        if (!c.done && !c.running && c.wait == detail::WaitKind::EndOfFrame && OwnerLive(c))
            Resume(c);
    }
    Compact();
}

void RoutineScheduler::Compact() {
    if (!needsCompaction_) return;
    std::erase_if(routines_, [](const auto& c) { return c->done; });
    needsCompaction_ = false;
}

std::size_t RoutineScheduler::runningCount() const {
    return std::count_if(routines_.begin(), routines_.end(),
                         [](const auto& c) { return !c->done; });
}

}  // namespace engine
