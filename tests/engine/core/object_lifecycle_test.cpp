// Lifecycle calls and the order of one frame.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/log.h"
#include "probe.h"

using namespace engine;
using namespace engine::test;
using ::testing::ElementsAre;
using Lifecycle = CoreTest;

// Steps an engine through fixed frames and compares the callbacks that probes wrote down with the
// expected ones. All probes of a test write into the fixture's one list, and Take empties it, so
// an expectation covers just what happened since the previous Take. Hooks set on a probe change
// the world from inside a callback: they add components, destroy objects or ask for a scene. Where
// a whole sequence is compared, an extra or misplaced call fails the test just as a missing one
// does.
TEST_F(Lifecycle, AddComponentAwakesAndEnablesBeforeReturningAndStartsBeforeFirstUpdate) {
    MakeProbe("a");
    EXPECT_THAT(Take(), ElementsAre("a.Awake", "a.OnEnable"));
    Step();
    EXPECT_THAT(Take(), ElementsAre("a.Start", "a.Update", "a.LateUpdate", "a.OnGUI"));
    Step();
    EXPECT_THAT(Take(), ElementsAre("a.Update", "a.LateUpdate", "a.OnGUI"));
}

TEST_F(Lifecycle, ComponentAddedDuringUpdateStartsInNextFramesStartPhase) {
    Probe* a = MakeProbe("a");
    a->onUpdate = [&](Probe& self) {
        // Only the first Update adds b; without the reset the second frame would add another one
        // and its Awake would turn up in the list.
        self.onUpdate = nullptr;
        AddProbe(self.gameObject(), "b");
    };
    Take();
    Step();
    // b wakes inside a's Update, but this frame's Start phase is already over. A component that
    // has not started gets no LateUpdate or OnGUI either, so b stays silent until the next frame.
    EXPECT_THAT(Take(), ElementsAre("a.Start", "a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate",
                                    "a.OnGUI"));
    Step();
    EXPECT_THAT(Take(), ElementsAre("b.Start", "a.Update", "b.Update", "a.LateUpdate",
                                    "b.LateUpdate", "a.OnGUI", "b.OnGUI"));
}

TEST_F(Lifecycle, ComponentAddedDuringStartIsStartedInTheSamePhaseAndUpdatedThatFrame) {
    Probe* a = MakeProbe("a");
    // No reset is needed here, since Start runs once per component. The new probe sits on an
    // object of its own, so the Start phase has to pick up objects added while it runs.
    a->onStart = [&](Probe&) { MakeProbe("b"); };
    Take();
    Step();
    EXPECT_THAT(Take(),
                ElementsAre("a.Start", "b.Awake", "b.OnEnable", "b.Start", "a.Update", "b.Update",
                            "a.LateUpdate", "b.LateUpdate", "a.OnGUI", "b.OnGUI"));
}

TEST_F(Lifecycle, UpdateOrderIsComponentCreationOrderAcrossObjects) {
    GameObject* first = GameObject::Create("first");
    AddProbe(first, "1");
    MakeProbe("2");
    AddProbe(first, "3");  // later component of an earlier object
    MakeProbe("4");
    Step();
    // Drops the Awake, OnEnable and Start calls and the whole first frame; the loop then checks
    // that the order stays the same over three further frames.
    Take();
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        Calls updates;
        for (const auto& c : Take())
            if (c.ends_with(".Update")) updates.push_back(c);
        // Walking object by object would give 1, 3, 2, 4, because "first" holds both 1 and 3.
        EXPECT_THAT(updates, ElementsAre("1.Update", "2.Update", "3.Update", "4.Update"));
    }
}

TEST_F(Lifecycle, EngineModulesSeeEveryPhaseOnceInFrameOrder) {
    struct PhaseRecorder : EngineModule {
        std::vector<std::string> seen;
        ModuleSlot slot() const override { return ModuleSlot::Audio; }
        void BeforePhase(FramePhase p) override {
            seen.push_back(std::string("+") + FramePhaseName(p));
        }
        void AfterPhase(FramePhase p) override {
            seen.push_back(std::string("-") + FramePhaseName(p));
        }
    };
    // The engine owns the module from here on; rec is a borrowed pointer for reading what it saw.
    auto* rec = static_cast<PhaseRecorder*>(eng.AddModule(std::make_unique<PhaseRecorder>()));
    EXPECT_EQ(eng.GetModule<PhaseRecorder>(), rec);
    Step();
    std::vector<std::string> expected;
    // Built from the phase list itself, so this checks that each phase is reported once, before
    // and after, without a gap. The test of one whole frame further down spells the order out.
    for (FramePhase p : kFramePhases) {
        expected.push_back(std::string("+") + FramePhaseName(p));
        expected.push_back(std::string("-") + FramePhaseName(p));
    }
    EXPECT_EQ(rec->seen, expected);
    // Between steps phase() keeps naming the last phase that ran.
    EXPECT_EQ(eng.phase(), FramePhase::Present);
}

namespace {

/// Writes "<name> +<Phase>" before and "<name> -<Phase>" after the built-in work of the phases
/// it is given: those in which the engine's module of its slot does its work.
class SlotRecorder final : public EngineModule {
  public:
    SlotRecorder(ModuleSlot slot, std::string name, Calls* calls, std::vector<FramePhase> phases)
        : slot_(slot), name_(std::move(name)), calls_(calls), phases_(std::move(phases)) {}
    ModuleSlot slot() const override { return slot_; }
    void BeforePhase(FramePhase p) override { Note("+", p); }
    void AfterPhase(FramePhase p) override { Note("-", p); }

  private:
    void Note(const char* side, FramePhase p) {
        // Phases not asked for are dropped, which keeps the expected frame down to the lines that
        // matter for each slot.
        if (std::find(phases_.begin(), phases_.end(), p) != phases_.end())
            calls_->push_back(name_ + " " + side + FramePhaseName(p));
    }
    ModuleSlot slot_;
    std::string name_;
    Calls* calls_;
    std::vector<FramePhase> phases_;
};

// The list is taken by reference and used after each wait, so it must outlive the routine; the
// fixture's list does, being declared before the engine. Started ahead of a step, the routine
// passes its first wait in that frame's Routines phase and its second in the same frame's
// EndOfFrame.
Routine NextFrameThenEndOfFrame(Calls& calls) {
    co_await WaitForNextFrame();
    calls.push_back("routine: next frame");
    co_await WaitForEndOfFrame();
    calls.push_back("routine: end of frame");
}

}  // namespace

// The whole of one frame in one sequence: phases in order, modules by slot inside a phase
// (added here in reverse), components in creation order, routines and a scene change.
TEST_F(Lifecycle, OneFrameRunsItsPhasesInOrderAndTheModulesOfAPhaseBySlot) {
    using P = FramePhase;
    using S = ModuleSlot;
    auto add = [&](S slot, const char* name, std::vector<P> phases) {
        eng.AddModule(std::make_unique<SlotRecorder>(slot, name, &calls, std::move(phases)));
    };
    add(S::Gui, "gui", {P::GUI});
    add(S::Canvases, "canvases", {P::Render});
    add(S::Cameras, "cameras", {P::Render, P::EndOfFrame});
    add(S::Animation, "animation", {P::Animation});
    add(S::Tween, "tween", {P::Routines});
    add(S::Input, "input", {P::Input});
    // Shares the Input phase with the recorder added just before it. Audio is expected ahead of
    // Input both before and after the phase: the closing calls run in slot order too, not nested
    // in reverse.
    add(S::Audio, "audio", {P::Input});
    // Only registers the builder. It runs when the load is carried out, which the expected list
    // places in Present, after the old scene's objects are gone.
    eng.scenes().RegisterScene("Next", [&](Scene& scene) {
        AddProbe(GameObject::CreateIn(scene, "next"), "next");
        return true;
    });
    Probe* a = MakeProbe("a");
    Probe* b = MakeProbe("b");
    a->StartRoutine(NextFrameThenEndOfFrame(calls));
    a->onUpdate = [&](Probe&) {
        // Both requests wait. b misses Update at once but is removed in the Destroy phase, while a
        // still gets LateUpdate, OnGUI and the end of its routine before the scene changes.
        Destroy(b);
        eng.scenes().LoadScene("Next");
    };
    Take();
    Step();
    // Phase by phase.
    // clang-format off
    const Calls frame = {
        "audio +Input", "input +Input", "audio -Input", "input -Input",         // Input
        "a.Start", "b.Start",                                                   // Start
        "a.Update",                                                             // Update
        "tween +Routines", "routine: next frame", "tween -Routines",            // Routines
        "animation +Animation", "animation -Animation",                         // Animation
        "a.LateUpdate",                                                         // LateUpdate
        "b.OnDisable", "b.OnDestroy",                                           // Destroy
        "cameras +Render", "canvases +Render",                                  // Render
        "cameras -Render", "canvases -Render",
        "gui +GUI", "a.OnGUI", "gui -GUI",                                      // GUI
        "cameras +EndOfFrame", "routine: end of frame", "cameras -EndOfFrame",  // EndOfFrame
        "a.OnDisable", "a.OnDestroy", "next.Awake", "next.OnEnable",            // Present
    };
    // clang-format on
    EXPECT_EQ(Take(), frame);
}

// Destroy takes effect in the Destroy phase (after LateUpdate); from the request on, the target
// gets no more calls that frame, whether it comes before or after the caller in update order.
TEST_F(Lifecycle, DestroyRequestedInUpdateSkipsTheTargetForTheRestOfTheFrame) {
    Probe* early = MakeProbe("early");
    Probe* caller = MakeProbe("caller");
    Probe* late = MakeProbe("late");
    Ref<Probe> earlyRef(early), lateRef(late);
    // A first frame gets the Start calls out of the way, so that the next one shows updates only.
    Step();
    Take();
    caller->onUpdate = [&](Probe& self) {
        self.onUpdate = nullptr;
        Destroy(early);
        Destroy(late);
        EXPECT_TRUE(earlyRef && lateRef) << "destroy must wait for the Destroy phase";
        // While the removal is pending the two views differ: a Ref still holds, but GetComponent
        // already passes the target over.
        EXPECT_EQ(self.gameObject()->GetComponent<Probe>(), &self);
        EXPECT_EQ(early->gameObject()->GetComponent<Probe>(), nullptr)
            << "a destroyed component is not found";
    };
    // LateUpdate comes before the Destroy phase, so this still has to find both targets alive.
    caller->onLateUpdate = [&](Probe& self) {
        self.Note(earlyRef && lateRef ? "targets alive" : "targets gone");
    };
    Step();
    // early had its Update before the request was made, late had not; neither gets LateUpdate or
    // OnGUI.
    EXPECT_THAT(Take(), ElementsAre("early.Update", "caller.Update", "caller.LateUpdate",
                                    "caller.targets alive", "early.OnDisable", "early.OnDestroy",
                                    "late.OnDisable", "late.OnDestroy", "caller.OnGUI"));
    EXPECT_FALSE(earlyRef);
    EXPECT_FALSE(lateRef);
}

TEST_F(Lifecycle, DestroyingAGameObjectSkipsItsComponentsAndChildrenAndClearsEveryHandle) {
    Probe* caller = MakeProbe("caller");
    Probe* parent = MakeProbe("parent");
    Probe* child = MakeProbe("child", parent->transform());
    Probe* second = AddProbe(child->gameObject(), "second");
    Ref<GameObject> parentGo(parent->gameObject()), childGo(child->gameObject());
    Ref<Probe> parentRef(parent), childRef(child), secondRef(second);
    Ref<Transform> childTransform(child->transform());
    Step();
    Take();
    caller->onUpdate = [&](Probe& self) {
        self.onUpdate = nullptr;
        Destroy(parent->gameObject());
        Destroy(parent->gameObject());  // twice is harmless
    };
    Step();
    Calls got = Take();
    // caller was created first, so its request comes before any of these would have been updated
    // in this frame.
    for (const char* skipped :
         {"parent.Update", "child.Update", "second.Update", "parent.LateUpdate"})
        EXPECT_EQ(std::count(got.begin(), got.end(), skipped), 0) << skipped;
    // A count of exactly one also shows that the second Destroy did not run the callbacks again.
    // Counting leaves the order between parent and children open.
    for (const char* ran : {"parent.OnDisable", "parent.OnDestroy", "child.OnDisable",
                            "child.OnDestroy", "second.OnDisable", "second.OnDestroy"})
        EXPECT_EQ(std::count(got.begin(), got.end(), ran), 1) << ran;
    EXPECT_FALSE(parentGo || childGo || parentRef || childRef || secondRef || childTransform);
    // The one left is caller's object; the child counted as an object of its own and went with its
    // parent.
    EXPECT_EQ(eng.scenes().activeScene().objectCount(), 1u);
}

TEST_F(Lifecycle, OnDestroyMayDestroyMoreWhichGoesInTheSameDestroyPhase) {
    Probe* a = MakeProbe("a");
    Probe* b = MakeProbe("b");
    Ref<Probe> bRef(b);
    // The request comes while the Destroy phase is already at work. If the phase handled only what
    // was waiting when it began, b would outlive the single Step below.
    a->onDestroy = [&](Probe&) { Destroy(b->gameObject()); };
    Destroy(a);
    Step();
    EXPECT_FALSE(bRef);
}

TEST_F(Lifecycle, DestroyImmediateRunsDisableAndDestroyAtOnce) {
    Probe* a = MakeProbe("a");
    GameObject* go = a->gameObject();
    Ref<Probe> ref(a);
    Take();
    DestroyImmediate(a);
    EXPECT_THAT(Take(), ElementsAre("a.OnDisable", "a.OnDestroy"));
    EXPECT_FALSE(ref);
    // Destroying a component leaves its object in place, so go may still be used here.
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
    Ref<GameObject> goRef(go);
    DestroyImmediate(go);
    EXPECT_FALSE(goRef);
    DestroyImmediate(nullptr);
    // Runs a frame over whatever the engine still lists, after both the component and its object
    // are gone.
    Step();
}

TEST_F(Lifecycle, ATransformIsNotDestroyedAloneAndTheRefusalIsLogged) {
    GameObject* go = GameObject::Create("keeper");
    LogCapture log;
    Destroy(go->transform());
    DestroyImmediate(go->transform());
    // The deferred request would only take effect in a Destroy phase, so a frame must pass before
    // the transform is checked.
    Step();
    EXPECT_NE(go->transform(), nullptr);
    EXPECT_EQ(go->GetComponent<Transform>(), go->transform());
    EXPECT_TRUE(log.Contains("keeper", LogLevel::Warning));
}

TEST_F(Lifecycle, SetEnabledRunsOnDisableAndOnEnableAndADisabledComponentIsNotUpdated) {
    Probe* a = MakeProbe("a");
    a->SetEnabled(false);
    Step();
    // Disabled before its first frame, the probe gets no Start.
    EXPECT_THAT(Take(), ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable"));
    a->SetEnabled(true);
    Step();
    // Start was put off, not lost: it comes in the first frame in which the probe is enabled.
    EXPECT_THAT(Take(),
                ElementsAre("a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.OnGUI"));
    // Setting the value it already has must not call OnEnable a second time.
    a->SetEnabled(true);
    EXPECT_TRUE(Take().empty());
}

TEST_F(Lifecycle, SetActivePropagatesToChildrenAndLeavesInactiveChildrenInactive) {
    Probe* parent = MakeProbe("p");
    Probe* child = MakeProbe("c", parent->transform());
    Probe* off = MakeProbe("off", parent->transform());
    // Switched off by itself before the parent is, so that its own flag is what must keep it off
    // later.
    off->gameObject()->SetActive(false);
    Step();
    Take();

    parent->gameObject()->SetActive(false);
    // Only components that were enabled until now hear of it; "off" had its OnDisable earlier, and
    // Take dropped that.
    EXPECT_THAT(Take(), ElementsAre("p.OnDisable", "c.OnDisable"));
    EXPECT_FALSE(child->gameObject()->activeInHierarchy());
    EXPECT_TRUE(child->gameObject()->activeSelf());
    Step();
    EXPECT_TRUE(Take().empty()) << "nothing below an inactive object is updated";

    parent->gameObject()->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("p.OnEnable", "c.OnEnable"));
    EXPECT_FALSE(off->gameObject()->activeInHierarchy());
    Step();
    // No Start here: switching an object off and on again does not restart components that have
    // started.
    EXPECT_THAT(Take(), ElementsAre("p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate",
                                    "p.OnGUI", "c.OnGUI"));
}

TEST_F(Lifecycle, AwakeIsDeferredUntilTheObjectBecomesActive) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child");
    // Joined to the inactive parent before any component is added, so c has no active moment in
    // which it could wake.
    child->transform()->SetParent(parent->transform());
    AddProbe(parent, "p");
    AddProbe(child, "c");
    Step(2);
    EXPECT_TRUE(Take().empty());
    parent->SetActive(true);
    // Each component gets its Awake and OnEnable together, parent before child, and within
    // SetActive itself rather than in the next frame.
    EXPECT_THAT(Take(), ElementsAre("p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"));
    Step();
    EXPECT_THAT(Take(), ElementsAre("p.Start", "c.Start", "p.Update", "c.Update", "p.LateUpdate",
                                    "c.LateUpdate", "p.OnGUI", "c.OnGUI"));
}

TEST_F(Lifecycle, DestroyingAnInactiveObjectRunsOnDestroyOnlyForAwokenComponents) {
    Probe* awake = MakeProbe("awake");
    GameObject* go = awake->gameObject();
    go->SetActive(false);
    // Added to an object that is already inactive, so it never wakes and is owed no OnDestroy.
    AddProbe(go, "asleep");
    Take();
    DestroyImmediate(go);
    // There is no OnDisable either: it ran when the object was switched off, before Take emptied
    // the list.
    EXPECT_THAT(Take(), ElementsAre("awake.OnDestroy"));
}

// Unloading runs every OnDestroy; one that destroys or creates other objects must not trip it.
TEST_F(Lifecycle, SceneTeardownSurvivesOnDestroyThatDestroysAndCreatesObjects) {
    Probe* a = MakeProbe("a");
    Probe* b = MakeProbe("b");
    Probe* c = MakeProbe("c", b->transform());
    // Refs instead of raw pointers, because a pointer to whichever object goes first would dangle
    // in the other one's hook.
    Ref<GameObject> bRef(b->gameObject()), aRef(a->gameObject());
    // Each destroys the other one, whichever goes first; c adds a new object on the way out.
    a->onDestroy = [bRef](Probe&) { DestroyImmediate(bRef.get()); };
    b->onDestroy = [aRef](Probe&) { DestroyImmediate(aRef.get()); };
    // The null list keeps the new probe from writing anything. Its object is created while the
    // scene is being cleared, and still has to be gone when Clear returns, as the count of zero
    // shows.
    c->onDestroy = [](Probe&) { GameObject::Create("late")->AddComponent<Probe>(nullptr, "late"); };
    eng.scenes().activeScene().Clear();
    EXPECT_EQ(eng.scenes().activeScene().objectCount(), 0u);
    EXPECT_TRUE(eng.scenes().activeScene().rootObjects().empty());
    Step();
}

TEST_F(Lifecycle, ComponentAddedInOnDestroyGoesWithItsObject) {
    Probe* a = MakeProbe("a");
    GameObject* go = a->gameObject();
    // The object is already on its way out, so the new probe gets no callback at all, not even
    // Awake.
    a->onDestroy = [&](Probe& self) { AddProbe(self.gameObject(), "late"); };
    Take();
    DestroyImmediate(go);
    EXPECT_THAT(Take(), ElementsAre("a.OnDisable", "a.OnDestroy"));
}

// Persistent scene first, then the active one, each in update order; then the event.
TEST_F(Lifecycle, APauseReachesStartedEnabledComponentsOnActiveObjectsThenTheEvent) {
    Probe* a = MakeProbe("a");
    MakeProbe("off")->SetEnabled(false);
    MakeProbe("hidden")->gameObject()->SetActive(false);
    MakeProbe("child", a->transform());
    Probe* kept = MakeProbe("kept");
    // Moves the object to the persistent scene, which is why kept is told before a although it was
    // created later.
    eng.scenes().DontDestroyOnLoad(kept->gameObject());
    Probe* doomed = MakeProbe("doomed");
    Step();
    MakeProbe("fresh");  // not started yet
    // Still present and started when the pause comes, but a pending Destroy is enough to leave it
    // out.
    Destroy(doomed);
    eng.applicationPauseChanged.Subscribe(
        [&](bool paused) { calls.push_back(paused ? "event.Pause" : "event.Resume"); });
    Take();
    eng.SetApplicationPaused(true);
    eng.SetApplicationPaused(true);  // minimized and unfocused both report it
    EXPECT_TRUE(eng.applicationPaused());
    // The second call with the same value reaches neither the components nor the event.
    EXPECT_THAT(Take(), ElementsAre("kept.Pause", "a.Pause", "child.Pause", "event.Pause"));
    // Frames may be stepped while paused. This one starts fresh, which then gets a Resume without
    // ever having had a Pause, and removes doomed.
    Step();
    Take();
    eng.SetApplicationPaused(false);
    EXPECT_THAT(Take(), ElementsAre("kept.Resume", "a.Resume", "child.Resume", "fresh.Resume",
                                    "event.Resume"));
}
