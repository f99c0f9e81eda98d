// Routines resume in the phase and frame their wait names, and end with their component.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "probe.h"

using namespace engine;
using namespace engine::test;
using ::testing::ElementsAre;

namespace {

/// "<name>@<phase>#<frame>": where a routine is right now.
std::string Where(const std::string& name) {
    // Phase and frame are read at the moment of the call, so a routine has to call this after its
    // co_await to note where it resumed.
    Engine& e = Engine::Current();
    return name + "@" + FramePhaseName(e.phase()) + "#" + std::to_string(e.time().frameCount());
}

// The name and the wait are taken by value because the coroutine outlives the expression that
// started it. The log is only a reference, so it must live as long as the routine can run.
Routine WaitOnce(Calls& log, std::string name, detail::WaitAwaiter wait) {
    co_await wait;
    log.push_back(Where(name));
}

Routine Ticker(Calls& log, std::string name) {
    // Never ends by itself, so a Ticker that falls silent was stopped from outside.
    for (;;) {
        co_await WaitForNextFrame();
        log.push_back(Where(name));
    }
}

// With 0.1 s frames the 0.2 s wait spans two frames: started in frame 0, it ends in frame 2.
Routine Child(Calls& log) {
    log.push_back(Where("child starts"));
    co_await WaitForSeconds(0.2);
    log.push_back(Where("child ends"));
}

Routine Parent(Calls& log) {
    co_await Child(log);
    log.push_back(Where("parent goes on"));
    co_await Child(log);
    log.push_back(Where("parent ends"));
}

// The co_return makes this a coroutine even though it has no wait; without it the function would
// have no Routine to return.
Routine Instant(Calls& log) {
    log.push_back("instant runs");
    co_return;
}

Routine ParentOfInstant(Calls& log) {
    co_await Instant(log);
    log.push_back(Where("after instant"));
}

// Waits for a routine that is already running on its own, through its handle, whereas Parent
// awaits a Routine it has just created.
Routine WaitsForHandle(Calls& log, RoutineHandle other) {
    co_await other;
    log.push_back(Where("waiter wakes"));
}

using RoutineTest = CoreTest;

// Started in the Update of frame 1, with 0.1 s frames.
TEST_F(RoutineTest, EachWaitResumesInItsPhaseAndFrame) {
    Calls log;
    bool flag = false;
    Probe* p = MakeProbe("p");
    p->onUpdate = [&](Probe& self) {
        // Update comes before the Routines phase of the same frame, so the "until" routine sees
        // the flag still in frame 3.
        if (eng.time().frameCount() == 3) flag = true;
        // Without this guard each of the seven steps would start five more routines.
        if (eng.time().frameCount() != 1) return;
        self.StartRoutine(WaitOnce(log, "next", WaitForNextFrame()));
        // 0.5 s is five frames of 0.1 s, so from frame 1 it resumes in frame 6.
        self.StartRoutine(WaitOnce(log, "seconds", WaitForSeconds(0.5)));
        self.StartRoutine(WaitOnce(log, "end", WaitForEndOfFrame()));
        self.StartRoutine(WaitOnce(log, "until", WaitUntil([&] { return flag; })));
        // A condition that holds from the start still costs a wait: it resumes in the Routines
        // phase of frame 2, not in the one of frame 1.
        self.StartRoutine(WaitOnce(log, "already", WaitUntil([] { return true; })));
    };
    Step(7);
    EXPECT_THAT(log, ElementsAre("end@EndOfFrame#1", "next@Routines#2", "already@Routines#2",
                                 "until@Routines#3", "seconds@Routines#6"));
}

TEST_F(RoutineTest, ARoutineStartedBetweenFramesRunsToItsFirstWaitAtOnce) {
    Calls log;
    Probe* p = MakeProbe("p");
    RoutineHandle h = p->StartRoutine(Parent(log));
    // No Step has run yet, so the engine still stands in the Present phase of frame 0.
    EXPECT_THAT(log, ElementsAre("child starts@Present#0"));
    EXPECT_TRUE(h.isRunning());
    Step(4);
    // The first child runs from frame 0 to 2. The parent goes on in that same phase and starts the
    // second child at once, which runs from 2 to 4.
    EXPECT_THAT(log, ElementsAre("child starts@Present#0", "child ends@Routines#2",
                                 "parent goes on@Routines#2", "child starts@Routines#2",
                                 "child ends@Routines#4", "parent ends@Routines#4"));
    EXPECT_FALSE(h.isRunning());
    EXPECT_EQ(eng.routines().runningCount(), 0u);
}

TEST_F(RoutineTest, AwaitingARoutineThatEndsAtOnceGoesOnWithoutWaiting) {
    Calls log;
    MakeProbe("p")->StartRoutine(ParentOfInstant(log));
    // There is no Step here: the child ends inside the co_await, so the parent finishes within
    // StartRoutine.
    EXPECT_THAT(log, ElementsAre("instant runs", "after instant@Present#0"));
}

TEST_F(RoutineTest, SeveralRoutinesWaitForOneHandleAndWakeWhenItEnds) {
    Calls log;
    Probe* p = MakeProbe("p");
    RoutineHandle child = p->StartRoutine(Child(log));
    p->StartRoutine(WaitsForHandle(log, child));
    p->StartRoutine(WaitsForHandle(log, child));
    Step(3);
    EXPECT_THAT(log, ElementsAre("child starts@Present#0", "child ends@Routines#2",
                                 "waiter wakes@Routines#2", "waiter wakes@Routines#2"));
}

// One way of ending a component's routines; "how" only labels a failed check.
struct Ending {
    const char* how;
    std::function<void(Probe&)> end;
};

class RoutineEnding : public CoreTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(RoutineEnding, StopsEveryRoutineOfTheComponent) {
    Calls log;
    Probe* p = MakeProbe("p");
    RoutineHandle a = p->StartRoutine(Ticker(log, "a"));
    RoutineHandle b = p->StartRoutine(Ticker(log, "b"));
    Step();
    // Both must have ticked once first, or the unchanged size further down would prove nothing.
    // Two live tickers would add six entries in the three steps that follow.
    ASSERT_EQ(log.size(), 2u);
    GetParam().end(*p);
    Step(3);
    EXPECT_EQ(log.size(), 2u) << GetParam().how;
    EXPECT_FALSE(a.isRunning());
    EXPECT_FALSE(b.isRunning());
    EXPECT_EQ(eng.routines().runningCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, RoutineEnding,
    ::testing::Values(Ending{"disabled", [](Probe& p) { p.SetEnabled(false); }},
                      Ending{"object deactivated",
                             [](Probe& p) { p.gameObject()->SetActive(false); }},
                      Ending{"parent deactivated",
                             [](Probe& p) {
                                 // The probe moves under a parent that is still active, so it is
                                 // the parent's deactivation that ends the routines, with the
                                 // probe's own object left switched on.
                                 GameObject* parent = GameObject::Create("parent");
                                 p.transform()->SetParent(parent->transform());
                                 parent->SetActive(false);
                             }},
                      Ending{"destroyed", [](Probe& p) { Destroy(&p); }},
                      Ending{"object destroyed", [](Probe& p) { Destroy(p.gameObject()); }},
                      Ending{"stopped all", [](Probe& p) { p.StopAllRoutines(); }}));

TEST_F(RoutineTest, StopRoutineEndsOnlyThatOneAndReEnablingDoesNotRevive) {
    Calls log;
    Probe* p = MakeProbe("p");
    RoutineHandle a = p->StartRoutine(Ticker(log, "a"));
    p->StartRoutine(Ticker(log, "b"));
    p->StopRoutine(a);
    Step();
    EXPECT_THAT(log, ElementsAre("b@Routines#1"));
    // Off and on again with no Step between, so even a disable that no frame gets to see ends b
    // for good.
    p->SetEnabled(false);
    p->SetEnabled(true);
    Step();
    EXPECT_THAT(log, ElementsAre("b@Routines#1"));
}

TEST_F(RoutineTest, ARoutineCannotStartOnADisabledComponent) {
    Calls log;
    Probe* p = MakeProbe("p");
    p->SetEnabled(false);
    LogCapture capture;
    RoutineHandle h = p->StartRoutine(Ticker(log, "a"));
    EXPECT_FALSE(h.isRunning());
    EXPECT_TRUE(capture.Contains("routine not started: p", LogLevel::Warning));
    Step();
    EXPECT_TRUE(log.empty());
}

// Calls Destroy on its own object while it is still running. The wait that follows would be over
// in the same frame if the routine survived, so the last line catches a routine that outlives its
// object.
Routine DestroysItsObject(Calls& log, GameObject* go) {
    co_await WaitForNextFrame();
    log.push_back(Where("destroying"));
    Destroy(go);
    co_await WaitForEndOfFrame();
    log.push_back("must not resume");
}

TEST_F(RoutineTest, ARoutineThatDestroysItsOwnObjectEndsAtTheDestroyPhase) {
    Calls log;
    Probe* p = MakeProbe("p");
    // The probe is gone after the steps and the raw pointer must not be used then; the Ref can
    // still be asked.
    Ref<Probe> ref(p);
    p->StartRoutine(DestroysItsObject(log, p->gameObject()));
    Step(2);
    EXPECT_THAT(log, ElementsAre("destroying@Routines#1"));
    EXPECT_FALSE(ref);
}

}  // namespace
