/*
 * Decides which scene is active and when it is replaced. Requests look up their builder at once
 * and then queue in pending_; ApplyPendingChange takes them in order, at most one per call, and
 * Swap does the actual replacement. LoadSceneNow swaps on the spot unless a walk or another swap
 * is under way, in which case it joins the queue. A second, persistent scene is left alone by Swap
 * and keeps the objects handed to DontDestroyOnLoad.
 */
#include "engine/core/scene_manager.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

SceneManager::SceneManager()
    : persistent_(std::make_unique<Scene>("DontDestroyOnLoad")),
      active_(std::make_unique<Scene>("Untitled")) {}

SceneManager::~SceneManager() {
    // Both scenes still exist while the active one is cleared, so an OnDestroy there can still
    // reach persistent objects.
    active_->Clear();
    persistent_->Clear();
}

SceneManager& SceneManager::Current() {
    return Engine::Current().scenes();
}

void SceneManager::RegisterScene(std::string name, SceneBuilder builder) {
    for (auto& [n, b] : builders_)
        if (n == name) {
            b = std::move(builder);
            return;
        }
    builders_.emplace_back(std::move(name), std::move(builder));
}

void SceneManager::SetSceneSource(std::function<SceneBuilder(const std::string&)> source) {
    source_ = std::move(source);
}

// Registered builders win over the scene source. The result is a copy, so registering the name
// again does not alter a change that is already queued.
SceneManager::SceneBuilder SceneManager::FindBuilder(const std::string& name) const {
    for (const auto& [n, b] : builders_)
        if (n == name) return b;
    return source_ ? source_(name) : nullptr;
}

bool SceneManager::HasScene(const std::string& name) const {
    return FindBuilder(name) != nullptr;
}

void SceneManager::LoadScene(const std::string& name) {
    SceneBuilder builder = FindBuilder(name);
    if (!builder) {
        Log::Error("scene not found: " + name);
        return;
    }
    pending_.push_back({name, std::move(builder), nullptr, 0});
}

AsyncOperation SceneManager::LoadSceneAsync(const std::string& name) {
    AsyncOperation op;
    op.state_ = std::make_shared<AsyncOperation::State>();
    SceneBuilder builder = FindBuilder(name);
    if (!builder) {
        Log::Error("scene not found: " + name);
        op.state_->failed = true;
        op.state_->done = true;
        return op;
    }
    // The 1 makes the first ApplyPendingChange that finds this entry in front only count down; the
    // swap happens on the call after it. Entries queued behind it wait as well.
    pending_.push_back({name, std::move(builder), op.state_, 1});
    return op;
}

bool SceneManager::LoadSceneNow(const std::string& name) {
    SceneBuilder builder = FindBuilder(name);
    if (!builder) {
        Log::Error("scene not found: " + name);
        return false;
    }
    if (walkers_ > 0 || swapping_) {
        Log::Warning(
            "scene change asked for during a frame; it happens when the frame is presented: " +
            name);
        pending_.push_back({name, std::move(builder), nullptr, 0});
        // True here means the change was accepted; the old scene is still active when the caller
        // goes on.
        return true;
    }
    return Swap(name, builder);
}

bool SceneManager::Swap(const std::string& name, const SceneBuilder& builder) {
    // An OnDestroy or Awake on the way may ask for another change; that one waits.
    swapping_ = true;
    // Runs before Clear, so the listener still sees the old scene with its objects.
    if (onSceneUnloading) onSceneUnloading(*active_);
    active_->Clear();
    active_ = std::make_unique<Scene>(name);
    // The old scene is already gone by now, so when the builder returns false the new scene stays
    // active with whatever was built.
    const bool built = builder(*active_);
    swapping_ = false;
    if (built)
        Log::Info("scene " + name);
    else
        Log::Error("scene could not be built: " + name);
    return built;
}

void SceneManager::ApplyPendingChange() {
    if (pending_.empty()) return;
    Pending& next = pending_.front();
    if (next.framesToWait > 0) {
        --next.framesToWait;
        return;
    }
    // Taken out of the queue before the swap: an Awake or OnDestroy may queue another change, and
    // the growing vector would leave `next` dangling.
    Pending change = std::move(next);
    pending_.erase(pending_.begin());
    const bool built = Swap(change.name, change.builder);
    if (change.state) {
        change.state->failed = !built;
        change.state->done = true;
    }
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // Only whole trees can move between scenes, so a child takes its root and everything under it
    // along.
    GameObject* root = object;
    while (root->transform()->parent()) root = root->transform()->parent()->gameObject();
    if (root->scene() != persistent_.get()) root->scene()->MoveRootTo(root, *persistent_);
}

}  // namespace engine
