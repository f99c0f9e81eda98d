#pragma once
// Multicast event whose handler list is replaced as a whole by compare-and-swap, so a handler
// may subscribe or unsubscribe (itself or others) while the event is being raised: the raise
// walks the list it started with.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// Token returned by Subscribe; pass it to Unsubscribe. Zero is never issued.
using SubscriptionId = std::uint64_t;

template <typename... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    Event() : handlers_(std::make_shared<const List>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    SubscriptionId Subscribe(Handler handler) {
        SubscriptionId id = nextId_.fetch_add(1) + 1;
        Replace([&](List& list) { list.push_back({id, handler}); });
        return id;
    }

    void Unsubscribe(SubscriptionId id) {
        Replace(
            [&](List& list) { std::erase_if(list, [id](const Entry& e) { return e.id == id; }); });
    }

    bool HasSubscribers() const { return !handlers_.load()->empty(); }
    std::size_t SubscriberCount() const { return handlers_.load()->size(); }

    /// Calls the handlers subscribed when the raise began, in subscription order.
    void Raise(Args... args) const {
        std::shared_ptr<const List> snapshot = handlers_.load();
        for (const Entry& e : *snapshot) e.handler(args...);
    }

    void Clear() {
        Replace([](List& list) { list.clear(); });
    }

  private:
    struct Entry {
        SubscriptionId id;
        Handler handler;
    };
    using List = std::vector<Entry>;

    template <typename Edit>
    void Replace(Edit edit) {
        std::shared_ptr<const List> expected = handlers_.load();
        for (;;) {
            auto next = std::make_shared<List>(*expected);
            edit(*next);
            // On failure `expected` becomes the list another thread just stored; edit that.
            if (handlers_.compare_exchange_weak(expected,
                                                std::shared_ptr<const List>(std::move(next))))
                return;
        }
    }

    std::atomic<std::shared_ptr<const List>> handlers_;
    std::atomic<SubscriptionId> nextId_{0};
};

}  // namespace engine
