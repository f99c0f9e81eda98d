// Scene changes: when they happen, what survives them, who hears of them, and a change asked
// for from inside the frame that would free what the frame is walking.
#include "engine/core/scene_manager.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "probe.h"

using namespace engine;
using namespace engine::test;
using ::testing::ElementsAre;

namespace {

class SceneChange : public CoreTest {
  protected:
    void SetUp() override {
        // "Old" holds two probes, so a loop walking it has a next one to reach.
        eng.scenes().RegisterScene("Old", [this](Scene& scene) {
            for (const char* name : {"old1", "old2"})
                AddProbe(GameObject::CreateIn(scene, name), name);
            return true;
        });
        eng.scenes().RegisterScene("New", [this](Scene& scene) {
            AddProbe(GameObject::CreateIn(scene, "new"), "new");
            return true;
        });
        eng.scenes().RegisterScene("Failing", [](Scene&) { return false; });
        ASSERT_TRUE(eng.scenes().LoadSceneNow("Old"));
    }
    const std::string& activeName() { return eng.scenes().activeScene().name(); }
    /// A probe on an object in the persistent scene.
    Probe* MakeKeeper(const std::string& name) {
        Probe* p = MakeProbe(name);
        eng.scenes().DontDestroyOnLoad(p->gameObject());
        return p;
    }
};

Routine WaitForLoad(Calls& log, AsyncOperation op) {
    auto loaded = [op] { return op.isDone(); };  // named: see WaitUntil
    co_await WaitUntil(loaded);
    Engine& e = Engine::Current();
    log.push_back(std::string(op.failed() ? "failed" : "loaded") + " in " +
                  e.scenes().activeScene().name() + " #" + std::to_string(e.time().frameCount()));
}

TEST_F(SceneChange, AnAsyncLoadSwitchesAtTheSecondPresentAndIsDoneOnceTheSceneIsActive) {
    Calls log;
    Probe* keeper = MakeKeeper("keeper");
    AsyncOperation op = eng.scenes().LoadSceneAsync("New");
    keeper->StartRoutine(WaitForLoad(log, op));
    EXPECT_FALSE(op.isDone());
    EXPECT_EQ(op.progress(), 0.0f);
    Step();
    EXPECT_EQ(activeName(), "Old") << "a frame of grace first";
    EXPECT_FALSE(op.isDone());
    Step();
    EXPECT_EQ(activeName(), "New");
    EXPECT_TRUE(op.isDone());
    EXPECT_FALSE(op.failed());
    EXPECT_EQ(op.progress(), 1.0f);
    Step();
    EXPECT_THAT(log, ElementsAre("loaded in New #3"));
}

struct FailedLoad {
    const char* name;
    const char* error;
    int framesUntilDone;
};

class SceneChangeFailing : public SceneChange, public ::testing::WithParamInterface<FailedLoad> {};

// A load that cannot finish still ends, so a routine waiting for it goes on.
TEST_P(SceneChangeFailing, EndsTheOperationAsFailedWithAnError) {
    const FailedLoad& load = GetParam();
    Calls log;
    Probe* keeper = MakeKeeper("keeper");
    LogCapture capture;
    AsyncOperation op = eng.scenes().LoadSceneAsync(load.name);
    keeper->StartRoutine(WaitForLoad(log, op));
    Step(load.framesUntilDone);
    EXPECT_TRUE(op.isDone());
    EXPECT_TRUE(op.failed());
    EXPECT_EQ(op.progress(), 1.0f);
    EXPECT_TRUE(capture.Contains(load.error, LogLevel::Error));
    Step(3);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_TRUE(log.empty() || log[0].starts_with("failed")) << log[0];
}

INSTANTIATE_TEST_SUITE_P(Loads, SceneChangeFailing,
                         ::testing::Values(FailedLoad{"Nowhere", "scene not found: Nowhere", 0},
                                           FailedLoad{"Failing",
                                                      "scene could not be built: Failing", 2}));

TEST_F(SceneChange, DontDestroyOnLoadKeepsTheWholeTreeWithItsComponentsAndTheRestGoes) {
    Probe* keeper = MakeProbe("keeper");
    Probe* child = MakeProbe("child", keeper->transform());
    Ref<Probe> keeperRef(keeper), childRef(child);
    Ref<GameObject> old1(GameObject::Find("old1"));
    eng.scenes().DontDestroyOnLoad(child->gameObject());  // a child takes its root along
    Step();
    Take();
    eng.scenes().LoadScene("New");
    Step();
    Calls got = Take();
    EXPECT_TRUE(keeperRef && childRef);
    EXPECT_EQ(keeper->gameObject()->scene(), &eng.scenes().persistentScene());
    EXPECT_EQ(child->transform()->parent(), keeper->transform());
    EXPECT_EQ(keeper->gameObject()->GetComponent<Probe>(), keeper);
    EXPECT_EQ(std::count(got.begin(), got.end(), "keeper.OnDestroy"), 0);
    EXPECT_EQ(std::count(got.begin(), got.end(), "old1.OnDestroy"), 1);
    EXPECT_FALSE(old1);
    EXPECT_EQ(GameObject::Find("old2"), nullptr);
    EXPECT_EQ(eng.scenes().activeScene().objectCount(), 1u);
    Step();
    EXPECT_THAT(Take(), ElementsAre("new.Start", "keeper.Update", "child.Update", "new.Update",
                                    "keeper.LateUpdate", "child.LateUpdate", "new.LateUpdate",
                                    "keeper.OnGUI", "child.OnGUI", "new.OnGUI"));
}

// Modules hear of the unload while the old scene is still whole, before any of its objects is
// told, and only for the active scene.
TEST_F(SceneChange, ModulesHearOfTheUnloadBeforeTheOldObjectsGoAndTheNewOnesWake) {
    struct UnloadListener : EngineModule {
        Calls* calls;
        explicit UnloadListener(Calls* c) : calls(c) {}
        ModuleSlot slot() const override { return ModuleSlot::Audio; }
        void OnSceneUnloading(Scene& scene) override {
            calls->push_back("module.Unloading " + scene.name() + " with " +
                             std::to_string(scene.objectCount()) + " objects");
        }
    };
    eng.AddModule(std::make_unique<UnloadListener>(&calls));
    MakeKeeper("keeper");
    Take();
    ASSERT_TRUE(eng.scenes().LoadSceneNow("New"));
    EXPECT_THAT(Take(), ElementsAre("module.Unloading Old with 2 objects", "old1.OnDisable",
                                    "old1.OnDestroy", "old2.OnDisable", "old2.OnDestroy",
                                    "new.Awake", "new.OnEnable"));
}

struct InFrameCall {
    const char* from;
    std::function<void(Probe& first, Calls& log)> arrange;  // makes `first` ask for "New"
    int frames;                                             // steps that reach the call
};

Routine LoadsAfterAFrame() {
    co_await WaitForNextFrame();
    Engine::Current().scenes().LoadSceneNow("New");
}

class SceneChangeInFrame : public SceneChange, public ::testing::WithParamInterface<InFrameCall> {};

// Swapping at once would free the scene the loop is walking (and the caller); the swap waits
// for the frame's Present, and the rest of the old scene gets its calls until then.
TEST_P(SceneChangeInFrame, WaitsForThePresentAndTheFrameFinishesOnTheOldScene) {
    const InFrameCall& call = GetParam();
    Step();
    auto* first = GameObject::Find("old1")->GetComponent<Probe>();
    call.arrange(*first, calls);
    LogCapture capture;
    Take();
    Step(call.frames);
    Calls got = Take();
    EXPECT_EQ(activeName(), "New") << call.from;
    EXPECT_TRUE(capture.Contains("it happens when the frame is presented: New", LogLevel::Warning))
        << call.from;
    auto at = [&](const char* what) {
        return std::find(got.begin(), got.end(), what) - got.begin();
    };
    EXPECT_LT(at("old2.LateUpdate"), at("old2.OnDestroy")) << call.from;
    EXPECT_LT(at("old2.OnDestroy"), at("new.Awake")) << call.from;
    Step();
    EXPECT_THAT(Take(), ElementsAre("new.Start", "new.Update", "new.LateUpdate", "new.OnGUI"));
}

INSTANTIATE_TEST_SUITE_P(
    Callers, SceneChangeInFrame,
    ::testing::Values(InFrameCall{"Update",
                                  [](Probe& first, Calls&) {
                                      first.onUpdate = [](Probe&) {
                                          SceneManager::Current().LoadSceneNow("New");
                                      };
                                  },
                                  1},
                      InFrameCall{
                          "a routine",
                          [](Probe& first, Calls&) { first.StartRoutine(LoadsAfterAFrame()); }, 1},
                      InFrameCall{"an event handler",
                                  [](Probe& first, Calls&) {
                                      // old1's Update pauses the game; the pause event's handler
                                      // asks.
                                      Engine::Current().applicationPauseChanged.Subscribe([](bool) {
                                          SceneManager::Current().LoadSceneNow("New");
                                      });
                                      first.onUpdate = [](Probe& self) {
                                          self.onUpdate = nullptr;
                                          Engine::Current().SetApplicationPaused(true);
                                      };
                                  },
                                  1}));

TEST_F(SceneChange, AChangeAskedForWhileTheNewSceneWakesHappensAtTheNextPresent) {
    eng.scenes().RegisterScene("Splash", [this](Scene& scene) {
        Probe* p = AddProbe(GameObject::CreateIn(scene, "splash"), "splash");
        p->Note("asks for New");
        SceneManager::Current().LoadSceneNow("New");
        GameObject::CreateIn(scene, "still building");  // the scene must outlive the request
        return true;
    });
    ASSERT_TRUE(eng.scenes().LoadSceneNow("Splash"));
    EXPECT_EQ(activeName(), "Splash");
    EXPECT_NE(GameObject::Find("still building"), nullptr);
    Step();
    EXPECT_EQ(activeName(), "New");
}

// A pause outside any frame walks the components too; a swap from one of them waits.
TEST_F(SceneChange, ASwapAskedForFromAPauseBetweenFramesWaitsForTheNextPresent) {
    Step();
    GameObject::Find("old1")->GetComponent<Probe>()->onPause = [](Probe&) {
        SceneManager::Current().LoadSceneNow("New");
    };
    Take();
    eng.SetApplicationPaused(true);
    EXPECT_THAT(Take(), ElementsAre("old1.Pause", "old2.Pause"));
    EXPECT_EQ(activeName(), "Old");
    Step();
    EXPECT_EQ(activeName(), "New");
}

}  // namespace
