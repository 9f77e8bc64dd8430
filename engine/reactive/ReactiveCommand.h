#pragma once

#include "engine/base/Disposable.h"

#include <functional>
#include <memory>
#include <vector>

namespace carousel {

/// An event. `Execute` runs the subscribers at once, in the order in which they subscribed. One
/// that is added meanwhile hears from the next execution on; one that is ended hears no more.
template <class... Payload>
class ReactiveCommand {
public:
    using Handler = std::function<void(Payload...)>;

    ReactiveCommand() = default;
    ReactiveCommand(const ReactiveCommand&) = delete;
    ReactiveCommand& operator=(const ReactiveCommand&) = delete;
    ~ReactiveCommand() { Clear(); }

    /// Subscribes for as long as `owner` keeps the subscription.
    Disposable Subscribe(DisposableGroup& owner, Handler handler) {
        return Add(owner, std::move(handler), false);
    }

    /// Subscribes to the next execution only.
    Disposable SubscribeOnce(DisposableGroup& owner, Handler handler) {
        return Add(owner, std::move(handler), true);
    }

    void Execute(Payload... payload) const {
        const Delivery delivery(list);
        const auto& subscribers = delivery.list->subscribers;
        for (std::size_t i = 0, count = subscribers.size(); i < count; ++i) {
            Subscriber& subscriber = *subscribers[i];
            if (subscriber.HasEnded())
                continue;
            if (subscriber.once)
                subscriber.End();
            subscriber.handler(payload...);
        }
    }

    /// Ends every subscription.
    void Clear() {
        for (const auto& subscriber : list->subscribers)
            subscriber->End();
    }

private:
    struct Subscriber : Activity {
        Handler handler;
        bool once = false;
    };

    struct List {
        std::vector<std::shared_ptr<Subscriber>> subscribers;
        int deliveries = 0;
    };

    /// Keeps the list alive and in place while handlers run, even if one destroys the command.
    struct Delivery {
        explicit Delivery(std::shared_ptr<List> held) : list(std::move(held)) {
            ++list->deliveries;
        }
        ~Delivery() { --list->deliveries; }
        std::shared_ptr<List> list;
    };

    Disposable Add(DisposableGroup& owner, Handler handler, bool once) {
        if (list->deliveries == 0)
            std::erase_if(list->subscribers, [](const auto& old) { return old->HasEnded(); });

        const auto& subscriber = list->subscribers.emplace_back(std::make_shared<Subscriber>());
        subscriber->handler = std::move(handler);
        subscriber->once = once;
        const Disposable subscription(subscriber);
        owner.Add(subscription);
        return subscription;
    }

    std::shared_ptr<List> list = std::make_shared<List>();
};

} // namespace carousel
