// Handlers may change the handler list while the event is raised; the raise walks the list it
// began with.
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <thread>

using namespace engine;

namespace {

TEST(Event, ASubscribeFromAHandlerIsCalledFromTheNextRaiseOn) {
    Event<int> e;
    std::vector<std::string> calls;
    e.Subscribe([&](int n) {
        calls.push_back("first " + std::to_string(n));
        if (n == 1) e.Subscribe([&](int m) { calls.push_back("late " + std::to_string(m)); });
    });
    e.Raise(1);
    e.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "first 2", "late 2"}));
}

TEST(Event, AnUnsubscribeFromAHandlerTakesEffectFromTheNextRaiseOn) {
    Event<> e;
    std::vector<std::string> calls;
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
    for (auto& t : threads) t.join();
    EXPECT_EQ(e.SubscriberCount(), static_cast<std::size_t>(kThreads * kEach));
}

}  // namespace
