#pragma once

#include <vector>

#include "engine/base/Listener.h"

/// A list of listeners, called in the order they were added. One added during a raise waits for the next, one removed
/// during a raise is not called, and an error in one ends the raise and reaches the raiser.
template <class... Args>
class Event {
public:
    void Add(Listener<Args...> listener) {
        if (raising == 0) std::erase_if(listeners, [](const auto& old) { return !old; });
        listeners.push_back(std::move(listener));
    }

    /// Removes the latest listener equal to this one, if there is any.
    void Remove(const Listener<Args...>& listener) {
        for (std::size_t i = listeners.size(); i-- > 0;) {
            if (listeners[i] == listener) {
                listeners[i] = {};
                return;
            }
        }
    }

    template <class Target, class Method>
    void Add(Target* target, Method method) {
        Add({target, method});
    }

    template <class Target, class Method>
    void Remove(Target* target, Method method) {
        Remove({target, method});
    }

    void Clear() {
        for (auto& listener : listeners) listener = {};
    }

    void Raise(Args... args) {
        const Raising guard(raising);
        for (std::size_t i = 0, count = listeners.size(); i < count; ++i) {
            // A copy, because the listener may grow the list or remove itself.
            if (const auto listener = listeners[i]) listener(args...);
        }
    }

private:
    struct Raising {
        explicit Raising(int& depth) : depth(++depth) {}
        ~Raising() { --depth; }
        int& depth;
    };

    std::vector<Listener<Args...>> listeners;
    int raising = 0;
};
