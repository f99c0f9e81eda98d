#pragma once
// Which scenes are loaded: one active scene plus a persistent scene whose objects survive
// scene changes. Scenes come from code-built builders (tests, the demo) or from a source
// that reads scene files (the engine installs SceneFileBuilder of scene_file.h).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene.h"

namespace engine {

class GameObject;

/// Progress of a background scene load.
class AsyncOperation {
  public:
    /// True once the load has ended: the new scene is active, or the load failed.
    bool isDone() const { return state_ && state_->done; }
    /// True when the scene was unknown or could not be built (isDone is true then too).
    bool failed() const { return state_ && state_->failed; }
    /// 0 until the load has ended, then 1; the build itself is one step.
    float progress() const { return isDone() ? 1.0f : 0.0f; }

  private:
    friend class SceneManager;
    struct State {
        bool done = false;
        bool failed = false;
    };
    std::shared_ptr<State> state_;
};

class SceneManager {
  public:
    /// Fills an empty scene; returns false when it cannot (the change is then abandoned).
    using SceneBuilder = std::function<bool(Scene&)>;

    SceneManager();
    ~SceneManager();

    /// The scene manager of the current engine.
    static SceneManager& Current();

    /// A scene built by code under this name (case-sensitive).
    void RegisterScene(std::string name, SceneBuilder builder);
    /// Fallback for names without a registered builder (scene files).
    void SetSceneSource(std::function<SceneBuilder(const std::string& name)> source);
    bool HasScene(const std::string& name) const;

    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return *persistent_; }
    /// Persistent scene first, then the active one.
    template <typename Visit>
    void ForEachScene(Visit&& visit) {
        visit(*persistent_);
        visit(*active_);
    }

    /// Replaces the active scene when the current frame is presented. Unknown names log an
    /// error and change nothing.
    void LoadScene(const std::string& name);
    /// Waits one presented frame (as a load in the background would), then builds the scene
    /// and switches to it when the next frame is presented; the operation is done once the
    /// new scene is active. An unknown name or a failed build logs an error and ends the
    /// operation as failed, so whoever waits for it goes on.
    AsyncOperation LoadSceneAsync(const std::string& name);
    /// Replaces the active scene at once (start-up, tests). Asked for from inside a frame, a
    /// pause callback or a scene swap, it waits for the frame to be presented instead (with
    /// a warning): the engine's loops are still walking the old scene. False when the scene is
    /// unknown or could not be built.
    bool LoadSceneNow(const std::string& name);

    /// Moves a root object (with its children) into the persistent scene.
    void DontDestroyOnLoad(GameObject* object);

    /// Called by the engine when the frame is presented.
    void ApplyPendingChange();
    bool hasPendingChange() const { return !pending_.empty(); }

    /// Runs before a scene is unloaded (modules drop their references).
    std::function<void(Scene&)> onSceneUnloading;

  private:
    friend class Engine;
    SceneBuilder FindBuilder(const std::string& name) const;
    /// Unloads the active scene and builds `name` in its place.
    bool Swap(const std::string& name, const SceneBuilder& builder);

    struct Pending {
        std::string name;
        SceneBuilder builder;
        std::shared_ptr<AsyncOperation::State> state;
        int framesToWait = 0;
    };

    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> active_;
    std::vector<std::pair<std::string, SceneBuilder>> builders_;
    std::function<SceneBuilder(const std::string&)> source_;
    std::vector<Pending> pending_;
    int walkers_ = 0;  // engine loops over the scenes' objects now running (a frame, a dispatch)
    bool swapping_ = false;
};

}  // namespace engine
