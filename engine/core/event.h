#pragma once
// Multicast event whose handler list is replaced as a whole by compare-and-swap, so a handler
// may subscribe or unsubscribe (itself or others) while the event is being raised: the raise
// walks the list it started with. Components subscribe through Component::Listen, which ties
// the handler to their lifetime; Subscribe / Unsubscribe are for everything else.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// Token returned by Subscribe; pass it to Unsubscribe. Zero is never issued.
using SubscriptionId = std::uint64_t;

namespace detail {

/// The handler list of an event. Held by shared_ptr, so subscriptions that outlive the event
/// can hold it weakly and find it gone.
template <typename... Args>
class EventHandlers {
  public:
    using Handler = std::function<void(Args...)>;
    struct Entry {
        SubscriptionId id;
        Handler handler;
    };
    using List = std::vector<Entry>;

    SubscriptionId Subscribe(Handler handler) {
        SubscriptionId id = nextId_.fetch_add(1) + 1;
        Replace([&](List& list) { list.push_back({id, std::move(handler)}); });
        return id;
    }

    void Unsubscribe(SubscriptionId id) {
        Replace(
            [&](List& list) { std::erase_if(list, [id](const Entry& e) { return e.id == id; }); });
    }

    std::shared_ptr<const List> Snapshot() const { return list_.load(); }

    void Clear() {
        Replace([](List& list) { list.clear(); });
    }

  private:
    template <typename Edit>
    void Replace(Edit edit) {
        std::shared_ptr<const List> expected = list_.load();
        for (;;) {
            auto next = std::make_shared<List>(*expected);
            edit(*next);
            // On failure `expected` becomes the list another thread just stored; edit that.
            if (list_.compare_exchange_weak(expected, std::shared_ptr<const List>(std::move(next))))
                return;
        }
    }

    std::atomic<std::shared_ptr<const List>> list_{std::make_shared<const List>()};
    std::atomic<SubscriptionId> nextId_{0};
};

template <typename... Args>
class EventListening;

}  // namespace detail

template <typename... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    Event() : handlers_(std::make_shared<detail::EventHandlers<Args...>>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    SubscriptionId Subscribe(Handler handler) { return handlers_->Subscribe(std::move(handler)); }
    void Unsubscribe(SubscriptionId id) { handlers_->Unsubscribe(id); }

    bool HasSubscribers() const { return !handlers_->Snapshot()->empty(); }
    std::size_t SubscriberCount() const { return handlers_->Snapshot()->size(); }

    /// Calls the handlers subscribed when the raise began, in subscription order. A handler
    /// may destroy the event: the walk touches only the list it took.
    void Raise(Args... args) const {
        std::shared_ptr<const typename detail::EventHandlers<Args...>::List> snapshot =
            handlers_->Snapshot();
        for (const auto& e : *snapshot) e.handler(args...);
    }

    void Clear() { handlers_->Clear(); }

  private:
    template <typename...>
    friend class detail::EventListening;

    std::shared_ptr<detail::EventHandlers<Args...>> handlers_;
};

}  // namespace engine
