#pragma once
// A handler that a component keeps on an event (Component::Listen): subscribed while the
// component is enabled on an active object, and never called once the component went, even
// by a raise that began before it went.
#include <functional>
#include <memory>

#include "engine/core/event.h"

namespace engine {

class Component;

namespace detail {

/// Whether `owner` hears events at this moment: neither it nor an object above it waits for
/// a destroy, and its object is active.
bool HearsEvents(const Component& owner);

class Listening {
  public:
    virtual ~Listening() = default;
    /// Subscribes, unless subscribed already or the event is gone.
    virtual void Attach() = 0;
    /// Unsubscribes; a raise under way skips the handler from now on.
    virtual void Detach() = 0;
};

template <typename... Args>
class EventListening final : public Listening {
  public:
    using Handler = std::function<void(Args...)>;

    EventListening(const Component& owner, Event<Args...>& event, Handler handler)
        : owner_(&owner),
          handlers_(event.handlers_),
          handler_(std::make_shared<Handler>(std::move(handler))) {}
    ~EventListening() override { Detach(); }

    void Attach() override {
        auto handlers = handlers_.lock();
        if (!handlers || heard_) return;
        heard_ = std::make_shared<const Component*>(owner_);
        id_ = handlers->Subscribe([heard = heard_, handler = handler_](Args... args) {
            if (*heard && HearsEvents(**heard)) (*handler)(args...);
        });
    }

    void Detach() override {
        if (!heard_) return;
        *heard_ = nullptr;
        heard_.reset();
        if (auto handlers = handlers_.lock()) handlers->Unsubscribe(id_);
    }

  private:
    const Component* owner_;
    std::weak_ptr<EventHandlers<Args...>> handlers_;
    std::shared_ptr<Handler> handler_;
    // Shared with the subscribed handler: the owner while subscribed, null once detached.
    std::shared_ptr<const Component*> heard_;
    SubscriptionId id_ = 0;
};

}  // namespace detail
}  // namespace engine
