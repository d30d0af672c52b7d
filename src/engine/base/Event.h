#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Log.h"

/// Keeps a listener on an event; destroying or cancelling it removes the listener. It may outlive the event.
class [[nodiscard]] Subscription {
public:
    struct Listener {
        bool isCancelled = false;
    };

    Subscription() = default;
    explicit Subscription(std::weak_ptr<Listener> listener) : listener(std::move(listener)) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&& other) {
        Cancel();
        listener = std::move(other.listener);
        return *this;
    }
    ~Subscription() { Cancel(); }

    void Cancel() {
        if (const auto live = std::exchange(listener, {}).lock()) live->isCancelled = true;
    }

private:
    std::weak_ptr<Listener> listener;
};

/// A list of listeners, called in the order of subscription: `Event<int> Changed; Changed(3);`.
/// A raise calls those who were listening when it began and still are, and may be nested. What a listener throws
/// is logged, and the others are still called. Components subscribe with `Component::Listen`.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription Subscribe(std::function<void(Args...)> call) {
        std::erase_if(listeners, [](const auto& listener) { return listener->isCancelled; });
        listeners.push_back(std::make_shared<Listener>(Listener{{}, std::move(call)}));
        return Subscription(listeners.back());
    }

    void operator()(Args... args) const {
        const auto snapshot = listeners;
        for (const auto& listener : snapshot) {
            if (!listener->isCancelled) Log::Contain([&] { listener->call(args...); });
        }
    }

    void RemoveAllListeners() {
        for (const auto& listener : listeners) listener->isCancelled = true;
        listeners.clear();
    }

private:
    struct Listener : Subscription::Listener {
        std::function<void(Args...)> call;
    };
    std::vector<std::shared_ptr<Listener>> listeners;
};
