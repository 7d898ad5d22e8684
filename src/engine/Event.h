/*
 * Stores callbacks beside their owners' lifetimes and skips those whose owner has died.
 */
#pragma once

#include <vector>

#include "engine/Owner.h"

namespace lumarix {

/// A list of callbacks, run in the order of subscription. Each subscription ends with its owner.
template <class... Args>
class Event {
public:
    void Subscribe(const Owner& owner, std::function<void(Args...)> callback) {
        // Clears out dead entries, so owners that come and go do not make the list grow.
        std::erase_if(subscribers, [](const Subscriber& each) { return each.owner.expired(); });
        subscribers.push_back({owner.Life(), std::move(callback)});
    }

    void Unsubscribe(const Owner& owner) {
        std::erase_if(subscribers, [&](const Subscriber& each) { return each.owner.lock() == owner.Life().lock(); });
    }

    void Clear() { subscribers.clear(); }

    void operator()(Args... args) const {
        // Walks a copy, so callbacks may subscribe or unsubscribe; one removed midway still runs
        // this time if its owner lives.
        for (const Subscriber& each : std::vector(subscribers))
            if (!each.owner.expired()) each.callback(args...);
    }

private:
    struct Subscriber {
        Lifetime owner;
        std::function<void(Args...)> callback;
    };
    std::vector<Subscriber> subscribers;
};

}  // namespace lumarix
