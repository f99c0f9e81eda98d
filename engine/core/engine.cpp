/*
 * Drives each frame by walking kFramePhases: modules are called before and after every phase, and
 * the engine's own work runs in between. Components pass from a scene's start queue to Start, then
 * get their per-frame calls through one shared filter. Destroy requests are marked at once but
 * carried out in the Destroy phase, outside the update walks. A single global pointer makes the
 * engine reachable from components and static helpers.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <cassert>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_file.h"

namespace engine {
namespace {
Engine* gCurrent = nullptr;
}

const char* FramePhaseName(FramePhase phase) {
    switch (phase) {
        case FramePhase::Input:
            return "Input";
        case FramePhase::Start:
            return "Start";
        case FramePhase::Update:
            return "Update";
        case FramePhase::Routines:
            return "Routines";
        case FramePhase::Animation:
            return "Animation";
        case FramePhase::LateUpdate:
            return "LateUpdate";
        case FramePhase::Destroy:
            return "Destroy";
        case FramePhase::Render:
            return "Render";
        case FramePhase::GUI:
            return "GUI";
        case FramePhase::EndOfFrame:
            return "EndOfFrame";
        case FramePhase::Present:
            return "Present";
    }
    return "?";
}

Engine::Engine(EngineConfig config) : random_(config.seed), screen_(config.screen) {
    assert(gCurrent == nullptr && "only one Engine at a time");
    gCurrent = this;
    pendingDestroys_.reserve(64);
    destroyBatch_.reserve(64);
    scenes_.SetSceneSource(SceneFileBuilder);
    scenes_.onSceneUnloading = [this](Scene& scene) {
        for (auto& m : modules_) m->OnSceneUnloading(scene);
    };
}

Engine::~Engine() {
    // Components may call into modules while they are torn down, so scenes go first.
    scenes_.activeScene().Clear();
    scenes_.persistentScene().Clear();
    routines_.StopAll();
    modules_.clear();
    // Cleared after the teardown above, so components and modules can still reach
    // Engine::Current() while they go.
    if (gCurrent == this) gCurrent = nullptr;
}

Engine& Engine::Current() {
    assert(gCurrent && "no Engine exists");
    return *gCurrent;
}

bool Engine::HasCurrent() {
    return gCurrent != nullptr;
}

Screen& Screen::Current() {
    static Screen configured;
    return Engine::HasCurrent() ? Engine::Current().screen() : configured;
}

EngineModule* Engine::AddModule(std::unique_ptr<EngineModule> module) {
    const ModuleSlot slot = module->slot();
    // upper_bound finds the place behind all modules of an equal slot, which keeps the order of
    // adding within a slot. With slots 1, 2, 2, 3, a new 2 goes in at index 3.
    auto after = std::upper_bound(modules_.begin(), modules_.end(), slot,
                                  [](ModuleSlot s, const auto& m) { return s < m->slot(); });
    return modules_.insert(after, std::move(module))->get();
}

void Engine::Step(float dt) {
    time_.BeginFrame(dt);
    // Scene swaps asked for inside the frame wait for its Present phase.
    ++scenes_.walkers_;
    for (FramePhase phase : kFramePhases) RunPhase(phase);
    --scenes_.walkers_;
}

template <typename Call>
void Engine::ForEachModule(Call&& call) {
    // A copy: a module installed from a call (an event handler, say) must not shift this walk.
    moduleWalk_.clear();
    // The raw pointers survive a reallocation of modules_, since the modules live on the heap and
    // are released only in the destructor.
    for (const auto& m : modules_) moduleWalk_.push_back(m.get());
    for (EngineModule* m : moduleWalk_) call(*m);
}

// Input, Animation and Render have no case below, so only the module hooks act in them. A module
// added during BeforePhase already gets AfterPhase of the same phase, because each walk takes a
// new copy.
void Engine::RunPhase(FramePhase phase) {
    phase_ = phase;
    ForEachModule([phase](EngineModule& m) { m.BeforePhase(phase); });
    switch (phase) {
        case FramePhase::Start:
            RunStartPhase();
            break;
        case FramePhase::Update:
            RunUpdatePhase(false);
            break;
        case FramePhase::Routines:
            routines_.RunFramePhase(time_.time(), time_.frameCount());
            break;
        case FramePhase::LateUpdate:
            RunUpdatePhase(true);
            break;
        case FramePhase::Destroy:
            RunDestroyPhase();
            break;
        case FramePhase::GUI:
            DispatchOnGUI();
            break;
        case FramePhase::EndOfFrame:
            routines_.RunEndOfFramePhase(time_.frameCount());
            break;
        case FramePhase::Present:
            scenes_.ApplyPendingChange();
            break;
        default:
            break;
    }
    ForEachModule([phase](EngineModule& m) { m.AfterPhase(phase); });
}

void Engine::RunStartPhase() {
    // Components enabled during a Start are started in this same phase, before any Update.
    scenes_.ForEachScene([](Scene& scene) {
        // The size is read again on every pass and entries are reached by index, because a Start
        // may append to the queue and reallocate it.
        for (std::size_t i = 0; i < scene.startQueue_.size(); ++i) {
            Component* c = scene.startQueue_[i];
            if (!c) continue;
            // Reset before the checks: a component skipped here for being inactive must be able to
            // queue itself again in RunEnable when it is next enabled.
            c->startQueued_ = false;
            if (c->started_ || c->destroyRequested() || !c->isActiveAndEnabled()) continue;
            c->started_ = true;
            c->Start();
        }
        scene.startQueue_.clear();
    });
}

template <typename Call>
void Engine::ForEachLiveBehaviour(Call&& call) {
    // Also between frames (a pause): a scene swap from a callback must not free this loop.
    ++scenes_.walkers_;
    scenes_.ForEachScene([&](Scene& scene) {
        // Components added meanwhile are appended and wait for their Start next frame.
        const std::size_t count = scene.behaviours_.size();
        // The second bound covers a list that shrinks during a callback. With 5 entries at the
        // start and 2 appended, indexes 5 and 6 are left out of this walk.
        for (std::size_t i = 0; i < count && i < scene.behaviours_.size(); ++i) {
            Component* c = scene.behaviours_[i];
            // Checked right before each call, since an earlier callback in the same walk may have
            // disabled, deactivated or destroyed this component.
            if (c && c->started_ && c->enabled_ && !c->destroyRequested() &&
                c->gameObject_->liveInHierarchy())
                call(*c);
        }
    });
    --scenes_.walkers_;
}

void Engine::RunUpdatePhase(bool late) {
    if (late)
        ForEachLiveBehaviour([](Component& c) { c.LateUpdate(); });
    else
        ForEachLiveBehaviour([](Component& c) { c.Update(); });
}

void Engine::DispatchOnGUI() {
    ForEachLiveBehaviour([](Component& c) { c.OnGUI(); });
}

void Engine::DispatchOnPostRender() {
    ForEachLiveBehaviour([](Component& c) { c.OnPostRender(); });
}

void Engine::RequestDestroy(Object* object) {
    if (!object || object->destroyRequested()) return;
    if (auto* t = dynamic_cast<Transform*>(object)) {
        Log::Warning("a Transform cannot be destroyed alone; destroy its game object: " +
                     t->gameObject()->name());
        return;
    }
    // Marking before queuing makes a second request return at the top, so an object enters the
    // queue once. From here on the behaviour walks skip a marked component.
    object->MarkDestroyRequested();
    pendingDestroys_.emplace_back(object);
}

void Engine::RunDestroyPhase() {
    // OnDestroy handlers may destroy more; those go in this same phase.
    while (!pendingDestroys_.empty()) {
        // Requests made during the batch land in the other vector, so the one being walked is not
        // changed. Swapping and clearing also keeps the capacity of both for later frames.
        destroyBatch_.swap(pendingDestroys_);
        for (Ref<Object>& ref : destroyBatch_) {
            Object* o = ref.get();
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o))
                go->DestroyNow();
            else if (auto* c = dynamic_cast<Component*>(o))
                c->gameObject()->RemoveComponentNow(c);
        }
        destroyBatch_.clear();
    }
    scenes_.ForEachScene([](Scene& scene) { scene.Compact(); });
}

void Engine::SetApplicationPaused(bool paused) {
    if (paused == paused_) return;  // minimized and unfocused both report a pause
    // Set before the callbacks, so applicationPaused() already gives the new state inside them.
    // Components hear of the change before the event's subscribers do.
    paused_ = paused;
    ForEachLiveBehaviour([paused](Component& c) { c.OnApplicationPause(paused); });
    applicationPauseChanged.Raise(paused);
}

}  // namespace engine
