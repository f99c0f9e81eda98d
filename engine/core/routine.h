#pragma once
// Routines: C++20 coroutines started on a component and stepped by the frame loop.
//
//   Routine Fader::FadeOut() {
//       co_await WaitForSeconds(0.2f);
//       co_await WaitForEndOfFrame();
//   }
//   StartRoutine(FadeOut());
//
// A routine allocates its frame once when it is created; waiting costs no allocation.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Component;

namespace detail {
enum class WaitKind { None, NextFrame, Seconds, EndOfFrame, Condition, Routine };

struct RoutineControl {
    std::coroutine_handle<> handle;
    Component* owner = nullptr;
    WaitKind wait = WaitKind::None;
    double wakeTime = 0.0;
    std::uint64_t frameAtWait = 0;
    std::function<bool()> condition;
    std::shared_ptr<RoutineControl> awaited;  // the routine this one waits for (WaitKind::Routine)
    int waiterCount = 0;                      // routines whose `awaited` is this one
    bool running = false;                     // inside resume right now
    bool done = false;
    bool stopRequested = false;
};
}  // namespace detail

class Routine {
  public:
    struct promise_type {
        std::shared_ptr<detail::RoutineControl> control =
            std::make_shared<detail::RoutineControl>();
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    /// `co_await Other()` inside a routine starts Other on the same component and waits for
    /// it to finish (it goes on at once if Other finishes without waiting).
    struct Awaiter {
        Routine& child;
        bool await_ready() const noexcept { return false; }
        bool await_suspend(std::coroutine_handle<promise_type> waiting);
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() { return Awaiter{*this}; }

  private:
    friend class RoutineScheduler;
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    std::coroutine_handle<promise_type> release() {
        auto h = handle_;
        handle_ = {};
        return h;
    }
    std::coroutine_handle<promise_type> handle_;
};

/// Weak handle of a started routine.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineControl> control)
        : control_(std::move(control)) {}
    bool isRunning() const {
        auto c = control_.lock();
        return c && !c->done;
    }
    std::shared_ptr<detail::RoutineControl> lock() const { return control_.lock(); }

    /// `co_await handle` waits for an already started routine to finish; the waiter resumes
    /// right when it does. A routine that is stopped instead never wakes its waiters.
    /// Several routines may wait for the same one.
    struct Awaiter {
        std::shared_ptr<detail::RoutineControl> target;
        bool await_ready() const noexcept { return false; }
        bool await_suspend(std::coroutine_handle<Routine::promise_type> waiting);
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const { return Awaiter{control_.lock()}; }

  private:
    std::weak_ptr<detail::RoutineControl> control_;
};

namespace detail {
struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0.0;
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> waiting);
    void await_resume() const noexcept {}
};
}  // namespace detail

/// Resumes in the routine phase of the next frame.
inline detail::WaitAwaiter WaitForNextFrame() {
    return {detail::WaitKind::NextFrame};
}
/// Resumes in the routine phase of the first later frame at least `seconds` of game time on
/// (with dt 0.1, a wait of 0.5 started in frame n resumes in frame n + 5).
inline detail::WaitAwaiter WaitForSeconds(double seconds) {
    return {detail::WaitKind::Seconds, seconds};
}
/// Resumes after this frame's rendering (full-screen fades draw there).
inline detail::WaitAwaiter WaitForEndOfFrame() {
    return {detail::WaitKind::EndOfFrame};
}
/// Resumes in the routine phase of the first later frame on which `condition` is true.
/// GCC 12 destroys a lambda temporary inside a co_await twice: a condition that captures by
/// value anything with a destructor (a Ref, a string) must be a named local first.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {detail::WaitKind::Condition, 0.0, std::move(condition)};
}

/// Owns every running routine and resumes them in their phases. One per Engine.
class RoutineScheduler {
  public:
    RoutineScheduler();
    ~RoutineScheduler();

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAllOf(const Component* owner);
    void StopAll();

    /// Resumes routines waiting for the next frame, for seconds or for a condition.
    void RunFramePhase(double time, std::uint64_t frame);
    /// Resumes routines waiting for the end of the frame.
    void RunEndOfFramePhase(std::uint64_t frame);

    std::size_t runningCount() const;

  private:
    friend struct Routine::Awaiter;
    friend struct RoutineHandle::Awaiter;
    friend struct detail::WaitAwaiter;

    void Resume(detail::RoutineControl& control);
    /// Ends a routine; only one that ran to its end wakes the routines waiting for it.
    void Finish(detail::RoutineControl& control, bool wakeWaiters);
    void WakeWaitersOf(detail::RoutineControl& control);
    void Compact();
    bool Due(const detail::RoutineControl& c, double time, std::uint64_t frame) const;

    std::vector<std::shared_ptr<detail::RoutineControl>> routines_;
    bool needsCompaction_ = false;
};

}  // namespace engine
