#include "engine/core/scene_manager.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

SceneManager::SceneManager()
    : persistent_(std::make_unique<Scene>("DontDestroyOnLoad")),
      active_(std::make_unique<Scene>("Untitled")) {}

SceneManager::~SceneManager() {
    active_->Clear();
    persistent_->Clear();
}

SceneManager& SceneManager::Current() { return Engine::Current().scenes(); }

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

SceneManager::SceneBuilder SceneManager::FindBuilder(const std::string& name) const {
    for (const auto& [n, b] : builders_)
        if (n == name) return b;
    return source_ ? source_(name) : nullptr;
}

bool SceneManager::HasScene(const std::string& name) const { return FindBuilder(name) != nullptr; }

void SceneManager::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("scene not found: " + name);
        return;
    }
    pending_.push_back({name, nullptr, 0});
}

AsyncOperation SceneManager::LoadSceneAsync(const std::string& name) {
    AsyncOperation op;
    op.state_ = std::make_shared<AsyncOperation::State>();
    if (!HasScene(name)) {
        Log::Error("scene not found: " + name);
        return op;  // never done: the caller keeps waiting, as for a load that cannot finish
    }
    // One presented frame passes before the switch, as a load in the background would take.
    pending_.push_back({name, op.state_, 1});
    return op;
}

bool SceneManager::LoadSceneNow(const std::string& name) {
    SceneBuilder builder = FindBuilder(name);
    if (!builder) {
        Log::Error("scene not found: " + name);
        return false;
    }
    if (onSceneUnloading) onSceneUnloading(*active_);
    active_->Clear();
    active_ = std::make_unique<Scene>(name);
    if (!builder(*active_)) {
        Log::Error("scene could not be built: " + name);
        return false;
    }
    return true;
}

void SceneManager::ApplyPendingChange() {
    if (pending_.empty()) return;
    Pending& next = pending_.front();
    if (next.framesToWait > 0) {
        --next.framesToWait;
        return;
    }
    Pending change = std::move(next);
    pending_.erase(pending_.begin());
    LoadSceneNow(change.name);
    if (change.state) change.state->done = true;
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject* root = object;
    while (root->transform()->parent()) root = root->transform()->parent()->gameObject();
    if (root->scene() != persistent_.get()) root->scene()->MoveRootTo(root, *persistent_);
}

}  // namespace engine
