// Handlers may change the handler list while the event is raised; the raise walks the list it
// began with.
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/game_object.h"
#include "probe.h"

using namespace engine;

namespace {

TEST(Event, ASubscribeFromAHandlerIsCalledFromTheNextRaiseOn) {
    Event<int> e;
    std::vector<std::string> calls;
    e.Subscribe([&](int n) {
        calls.push_back("first " + std::to_string(n));
        // Without the check on 1, the second raise would subscribe yet another handler. The
        // missing "late 1" shows that the new handler was not called in the raise that added it.
        if (n == 1) e.Subscribe([&](int m) { calls.push_back("late " + std::to_string(m)); });
    });
    e.Raise(1);
    e.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "first 2", "late 2"}));
}

TEST(Event, AnUnsubscribeFromAHandlerTakesEffectFromTheNextRaiseOn) {
    Event<> e;
    std::vector<std::string> calls;
    // The ids are captured by reference because they are known only once Subscribe returns; both
    // are filled in before the first raise reads them.
    SubscriptionId self = 0, other = 0;
    self = e.Subscribe([&] {
        calls.push_back("self");
        e.Unsubscribe(self);
        e.Unsubscribe(other);
    });
    other = e.Subscribe([&] { calls.push_back("other"); });
    e.Subscribe([&] { calls.push_back("third"); });
    e.Raise();
    e.Raise();
    // The first raise still reaches "other" although "self" has just removed it; the second finds
    // only "third".
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "other", "third", "third"}));
    EXPECT_EQ(e.SubscriberCount(), 1u);
    e.Unsubscribe(12345);  // unknown ids are ignored
    e.Clear();
    EXPECT_FALSE(e.HasSubscribers());
}

TEST(Event, ClearingFromAHandlerFinishesTheCurrentRaise) {
    Event<> e;
    int calls = 0;
    e.Subscribe([&] {
        ++calls;
        e.Clear();
    });
    e.Subscribe([&] { ++calls; });
    e.Raise();
    e.Raise();
    // Both calls belong to the first raise: the second handler still runs after the clear, and the
    // second raise finds nobody.
    EXPECT_EQ(calls, 2);
}

// Compare-and-swap: no subscription is lost when threads subscribe at the same time.
TEST(Event, ConcurrentSubscribesAreAllKept) {
    Event<> e;
    constexpr int kThreads = 4, kEach = 500;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < kEach; ++i) e.Subscribe([] {});
        });
    // The count is read only after all threads are joined, so it must be exactly 4 * 500 = 2000; a
    // lost update would make it smaller.
    for (auto& t : threads) t.join();
    EXPECT_EQ(e.SubscriberCount(), static_cast<std::size_t>(kThreads * kEach));
}

}  // namespace

// Component::Listen ties a handler to its component's life.
namespace {

using engine::test::CoreTest;

/// Notes "<id><n>" for each number it hears; listens from Awake, before its first OnEnable.
class Listener : public Component {
  public:
    // Neither the event nor the list is owned. The list must outlive the listener, while the event
    // may go first, as one of the tests below checks.
    Listener(Event<int>& event, std::vector<std::string>* heard, std::string id)
        : event_(event), heard_(heard), id_(std::move(id)) {}
    // Runs after the number is noted, so a hook that disables or destroys other listeners still
    // leaves this one's own entry in the list.
    std::function<void(int)> onHear;

  protected:
    void Awake() override {
        Listen(event_, [this](int n) {
            heard_->push_back(id_ + std::to_string(n));
            if (onHear) onHear(n);
        });
    }

  private:
    Event<int>& event_;
    std::vector<std::string>* heard_;
    std::string id_;
};

class Listen : public CoreTest {
  protected:
    // Listens to the fixture's event unless another is given. Listeners are called in the order
    // they are made, which the tests on handlers rely on.
    Listener* MakeListener(const std::string& id, Event<int>* on = nullptr) {
        return GameObject::Create(id)->AddComponent<Listener>(on ? *on : event, &heard, id);
    }
    // Swapping empties the shared list, so the next case starts from nothing.
    std::vector<std::string> TakeHeard() {
        std::vector<std::string> out;
        out.swap(heard);
        return out;
    }

    std::vector<std::string> heard;
    Event<int> event;
};

// One way of silencing a listener: `go` with false takes it away, with true brings it back. The
// lambdas capture nothing, which lets them convert to plain function pointers.
struct GoAndComeBack {
    const char* name;
    void (*go)(Listener&, bool back);
};

TEST_F(Listen, AListenerThatWasDisabledOrDeactivatedHearsNothingUntilItIsBack) {
    const GoAndComeBack cases[] = {
        {"component disabled", [](Listener& l, bool back) { l.SetEnabled(back); }},
        {"own object deactivated", [](Listener& l, bool back) { l.gameObject()->SetActive(back); }},
        {"parent deactivated",
         [](Listener& l, bool back) { l.transform()->parent()->gameObject()->SetActive(back); }},
    };
    for (const GoAndComeBack& c : cases) {
        SCOPED_TRACE(c.name);
        Listener* l = MakeListener("a");
        l->transform()->SetParent(GameObject::Create("parent")->transform(), false);
        event.Raise(1);
        c.go(*l, false);
        event.Raise(2);
        // Being away means having left the event, not merely being skipped by it.
        EXPECT_EQ(event.SubscriberCount(), 0u);
        c.go(*l, true);
        event.Raise(3);
        // Going and coming back with no raise between must leave one subscription, not two: 4 has
        // to be heard once. Over the whole case 2 is lost and is not delivered later.
        c.go(*l, false);
        c.go(*l, true);
        event.Raise(4);
        EXPECT_EQ(TakeHeard(), (std::vector<std::string>{"a1", "a3", "a4"}));
        // Destroying the parent takes the listener with it, so the next case begins with no
        // subscriber.
        DestroyImmediate(l->transform()->parent()->gameObject());
    }
}

TEST_F(Listen, ADestroyedListenerIsNeverHeardAgainAndLeavesTheEvent) {
    Listener* now = MakeListener("now");
    Listener* later = MakeListener("later");
    Listener* object = MakeListener("object");
    DestroyImmediate(now);
    Destroy(later);
    Destroy(object->gameObject());
    event.Raise(1);  // the deferred ones wait for their destroy, but are not heard meanwhile
    // The listener destroyed immediately has already left; the two deferred ones stay subscribed,
    // though silent, until Step carries out their destruction.
    EXPECT_EQ(event.SubscriberCount(), 2u);
    Step();
    event.Raise(2);
    EXPECT_TRUE(TakeHeard().empty());
    EXPECT_EQ(event.SubscriberCount(), 0u);
}

TEST_F(Listen, AListenerOutlivesItsEvent) {
    auto gone = std::make_unique<Event<int>>();
    Listener* l = MakeListener("a", gone.get());
    // Disabling, enabling and destroying would each normally touch the event, so all three are
    // tried after it is gone and must do nothing to it.
    gone.reset();
    l->SetEnabled(false);
    l->SetEnabled(true);
    DestroyImmediate(l->gameObject());
    EXPECT_TRUE(TakeHeard().empty());
}

TEST_F(Listen, ListenersThatAHandlerDisablesOrDestroysAreNotCalledLaterInThatRaise) {
    Listener* first = MakeListener("first");
    Listener* destroyed = MakeListener("destroyed");
    Listener* itsObject = MakeListener("itsObject");
    Listener* disabled = MakeListener("disabled");
    MakeListener("last");
    // `first` was made first, so its hook runs while the others are still due in the same raise.
    // Unlike a plain handler that is unsubscribed during a raise, which still gets its call, a
    // listener that is disabled or destroyed must be skipped at once, since its component may no
    // longer exist.
    first->onHear = [&](int) {
        DestroyImmediate(destroyed);
        DestroyImmediate(itsObject->gameObject());
        disabled->SetEnabled(false);
    };
    event.Raise(1);
    EXPECT_EQ(TakeHeard(), (std::vector<std::string>{"first1", "last1"}));
}

TEST_F(Listen, ListeningFromAHandlerIsHeardFromTheNextRaiseOn) {
    Listener* l = MakeListener("a");
    l->onHear = [&](int n) {
        // As with a plain Subscribe, the added handler misses the raise it was added in: 1 gives
        // only "a1", then 2 gives "a2" and "late2". The check on 1 keeps it to a single extra
        // handler.
        if (n == 1) l->Listen(event, [&](int m) { heard.push_back("late" + std::to_string(m)); });
    };
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(TakeHeard(), (std::vector<std::string>{"a1", "a2", "late2"}));
}

}  // namespace
