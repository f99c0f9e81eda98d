#pragma once
// The engine: owns the frame clock, the random generator, the scenes, the routines and the
// modules, and steps one frame at a time in the order of frame_phase.h.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/frame_phase.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"

namespace engine {

struct EngineConfig {
    std::uint64_t seed = 1;
    Screen screen;
};

class Engine {
  public:
    /// Becomes the current engine; only one exists at a time.
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Asserts in debug builds when none exists. The game-facing shortcuts (Time, Random and
    /// Screen::Current, the GameObject finders, Create, Destroy, routines) check HasCurrent
    /// and fall back softly instead.
    static Engine& Current();
    static bool HasCurrent();

    /// Runs one whole frame of `dt` seconds.
    void Step(float dt);

    Time& time() { return time_; }
    Random& random() { return random_; }
    SceneManager& scenes() { return scenes_; }
    RoutineScheduler& routines() { return routines_; }
    Screen& screen() { return screen_; }
    /// The phase being run; Present between frames.
    FramePhase phase() const { return phase_; }

    /// Modules take part in every frame, by their slot (frame_phase.h) and, within one slot,
    /// in the order they were added. One added during a phase joins from the next walk over
    /// the modules on.
    EngineModule* AddModule(std::unique_ptr<EngineModule> module);
    template <typename T>
    T* GetModule() const {
        for (const auto& m : modules_)
            if (auto* t = dynamic_cast<T*>(m.get())) return t;
        return nullptr;
    }

    /// Queues a destroy for the Destroy phase of this frame (or of the next one, when asked
    /// after it). See engine::Destroy.
    void RequestDestroy(Object* object);

    /// Minimized or unfocused (true) and back (false): OnApplicationPause of every started,
    /// enabled component on an active object, then the event. Repeating the current state
    /// does nothing.
    void SetApplicationPaused(bool paused);
    bool applicationPaused() const { return paused_; }
    Event<bool> applicationPauseChanged;

    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    /// Calls OnGUI of every enabled component on an active object (the GUI phase).
    void DispatchOnGUI();
    /// Calls OnPostRender of every enabled component on an active object.
    void DispatchOnPostRender();

  private:
    void RunPhase(FramePhase phase);
    template <typename Call>
    void ForEachModule(Call&& call);
    void RunStartPhase();
    void RunUpdatePhase(bool late);
    void RunDestroyPhase();
    template <typename Call>
    void ForEachLiveBehaviour(Call&& call);

    Time time_;
    Random random_;
    Screen screen_;
    RoutineScheduler routines_;
    SceneManager scenes_;
    std::vector<std::unique_ptr<EngineModule>> modules_;
    std::vector<EngineModule*> moduleWalk_;  // the modules a phase walks, kept for its capacity
    std::vector<Ref<Object>> pendingDestroys_;
    std::vector<Ref<Object>> destroyBatch_;
    FramePhase phase_ = FramePhase::Present;
    bool paused_ = false;
    bool quitRequested_ = false;
};

}  // namespace engine
