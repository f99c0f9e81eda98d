// DestroyImmediate from inside a callback frees objects while the engine is walking them (the
// components of an object being activated, the children of a parent, the update list); the
// walk must notice and go on with what is left.
#include <gtest/gtest.h>

#include <string_view>

#include "probe.h"

using namespace engine;
using namespace engine::test;

namespace {

// Adds an ImmediateDestroyer to a small hierarchy and makes the engine run the one callback in
// which it destroys its target. A DestroyCase names that callback, the target and the Trigger,
// which is the engine action that brings the callback about. The test sets up the objects, pulls
// the trigger, steps two frames and then checks through Refs and the recorded calls who is gone
// and who still runs. The destroyer may be freed inside its own callback, so the order of its
// statements matters.
enum class Target { OwnObject, Parent, Itself };
// CaseName uses these values as indexes into its table of names, so both must keep the same order.
enum class Trigger { AddComponent, Activate, Deactivate, RemoveComponent, Step, Pause };

// Takes a Ref, which turns false once its object is destroyed. The target takes the component
// running this routine down with it, so the code after the second wait must not be reached.
Routine DestroysNextFrame(Ref<Object> target) {
    co_await WaitForNextFrame();
    DestroyImmediate(target.get());
    co_await WaitForNextFrame();
    ADD_FAILURE() << "a routine of a destroyed component resumed";
}

/// Destroys its target at once from the callback named `when` ("routine": from a routine
/// started in Start), then touches nothing of itself.
class ImmediateDestroyer : public Component {
  public:
    // `when` is kept as a view, so its text must outlive the component; the cases pass string
    // literals.
    ImmediateDestroyer(std::string_view when, Target target) : when_(when), target_(target) {}

  protected:
    void Awake() override { Fire("Awake"); }
    void OnEnable() override { Fire("OnEnable"); }
    void Start() override {
        // No callback passes "routine" to Fire, so in that case the Fire below does nothing and
        // the routine does the destroying.
        if (when_ == "routine") StartRoutine(DestroysNextFrame(TargetObject()));
        Fire("Start");
    }
    void Update() override { Fire("Update"); }
    void OnDisable() override { Fire("OnDisable"); }
    void OnDestroy() override { Fire("OnDestroy"); }
    void OnApplicationPause(bool) override { Fire("OnApplicationPause"); }

  private:
    Object* TargetObject() {
        switch (target_) {
            case Target::OwnObject:
                return gameObject();
            case Target::Parent:
                // Needs a parent; the test puts the destroyer on "child", which has one.
                return transform()->parent()->gameObject();
            case Target::Itself:
                return this;
        }
        return nullptr;
    }
    void Fire(std::string_view callback) {
        if (callback != when_ || fired_) return;
        // Set before the call for two reasons: destroying can run this component's callbacks again
        // and must not start a second destroy, and afterwards this object may no longer exist.
        fired_ = true;
        DestroyImmediate(TargetObject());
    }

    std::string_view when_;
    Target target_;
    bool fired_ = false;
};

struct DestroyCase {
    const char* when;
    Target target;
    Trigger trigger;
};

std::string CaseName(const ::testing::TestParamInfo<DestroyCase>& info) {
    static const char* targets[] = {"OwnObject", "Parent", "Itself"};
    static const char* triggers[] = {"AddComponent",    "Activate", "Deactivate",
                                     "RemoveComponent", "Step",     "Pause"};
    // Gives names such as "Awake_OwnObject_AddComponent", which differ as long as no two cases
    // share all three values.
    return std::string(info.param.when) + "_" + targets[static_cast<int>(info.param.target)] + "_" +
           triggers[static_cast<int>(info.param.trigger)];
}

class ImmediateDestroy : public CoreTest, public ::testing::WithParamInterface<DestroyCase> {};

// parent { child (probe, destroyer), sibling }, later: the destroyer is the last component of
// the first child, so every walk has something left to reach after it.
TEST_P(ImmediateDestroy, FromACallbackLeavesTheWalkIntact) {
    const DestroyCase& c = GetParam();
    Probe* parent = MakeProbe("parent");
    Probe* child = MakeProbe("child", parent->transform());
    Probe* sibling = MakeProbe("sibling", parent->transform());
    Probe* later = MakeProbe("later");
    // The raw pointers may dangle after the trigger, so survival is asked of Refs.
    Ref<Probe> laterRef(later), siblingRef(sibling);
    GameObject* holder = child->gameObject();
    // With the parent inactive, Awake and OnEnable wait for the SetActive(true) below instead of
    // running inside AddComponent.
    if (c.trigger == Trigger::Activate) parent->gameObject()->SetActive(false);

    // Taken before the destroyer is added, since in the AddComponent cases the target is already
    // gone when that call returns.
    Ref<Object> target(c.target == Target::Parent ? parent->gameObject() : holder);
    auto* destroyer = holder->AddComponent<ImmediateDestroyer>(c.when, c.target);
    // Can be set only now that the component exists; the one Itself case fires in OnDisable, so
    // the destroyer is still alive here.
    if (c.target == Target::Itself) target = destroyer;
    switch (c.trigger) {
        case Trigger::AddComponent:
            EXPECT_EQ(destroyer, nullptr) << "a component destroyed in its Awake or OnEnable";
            break;
        case Trigger::Activate:
            parent->gameObject()->SetActive(true);
            break;
        case Trigger::Deactivate:
            parent->gameObject()->SetActive(false);
            break;
        case Trigger::RemoveComponent:
            // Destroys the component directly, and from its OnDisable or OnDestroy the larger
            // target holding it goes too, one destroy inside another.
            DestroyImmediate(destroyer);
            break;
        case Trigger::Pause:
            Step();  // only started components hear of a pause
            eng.SetApplicationPaused(true);
            break;
        // Nothing to do here: the steps below bring on Start, Update and the routine.
        case Trigger::Step:
            break;
    }
    // The routine case needs the second step, because its wait puts the destroy one frame after
    // Start.
    Step(2);

    EXPECT_FALSE(target);
    EXPECT_TRUE(laterRef);
    // The sibling hangs under the parent, so it goes in the Parent cases and must survive the
    // others.
    EXPECT_EQ(static_cast<bool>(siblingRef), c.target != Target::Parent);
    for (const char* id : {"parent", "child", "sibling", "later"})
        EXPECT_LE(std::count(calls.begin(), calls.end(), std::string(id) + ".OnDestroy"), 1) << id;
    EXPECT_EQ(calls.back(), "later.OnGUI") << "the later object is still updated";
}

// Chosen combinations, not every possible one: each pairs a callback with a trigger that makes it
// run.
INSTANTIATE_TEST_SUITE_P(
    Callbacks, ImmediateDestroy,
    ::testing::Values(DestroyCase{"Awake", Target::OwnObject, Trigger::AddComponent},
                      DestroyCase{"OnEnable", Target::Parent, Trigger::AddComponent},
                      DestroyCase{"Awake", Target::OwnObject, Trigger::Activate},
                      DestroyCase{"OnEnable", Target::Parent, Trigger::Activate},
                      DestroyCase{"OnDisable", Target::OwnObject, Trigger::Deactivate},
                      DestroyCase{"OnDisable", Target::Parent, Trigger::Deactivate},
                      DestroyCase{"OnDisable", Target::Itself, Trigger::Deactivate},
                      DestroyCase{"OnDisable", Target::OwnObject, Trigger::RemoveComponent},
                      DestroyCase{"OnDestroy", Target::Parent, Trigger::RemoveComponent},
                      DestroyCase{"Start", Target::Parent, Trigger::Step},
                      DestroyCase{"Update", Target::OwnObject, Trigger::Step},
                      DestroyCase{"Update", Target::Parent, Trigger::Step},
                      DestroyCase{"routine", Target::Parent, Trigger::Step},
                      DestroyCase{"OnApplicationPause", Target::Parent, Trigger::Pause}),
    CaseName);

}  // namespace
