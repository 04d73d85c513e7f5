#pragma once

#include <mutex>
#include <vector>

#include "engine/base/Listener.h"

/// The lock of an event used on one thread only: it does nothing.
struct NoLock {
    void lock() {}
    void unlock() {}
    bool try_lock() { return true; }
};

/// A list of listeners, called in the order they were added. One added during a raise waits for the next, one removed
/// during a raise is not called, and an error in one ends the raise and reaches the raiser. `Lock` guards the list
/// while it is changed or read; it is never held while a listener runs, so a listener may add or remove others.
template <class Lock, class... Args>
class GuardedEvent {
public:
    GuardedEvent() = default;
    GuardedEvent(const GuardedEvent& other) {
        const std::lock_guard lock(other.guard);
        listeners = other.listeners;
    }
    GuardedEvent& operator=(const GuardedEvent& other) {
        if (this == &other) return *this;
        const std::scoped_lock lock(guard, other.guard);
        listeners = other.listeners;
        return *this;
    }
    GuardedEvent(GuardedEvent&& other) noexcept {
        const std::lock_guard lock(other.guard);
        listeners = std::move(other.listeners);
    }
    GuardedEvent& operator=(GuardedEvent&& other) noexcept {
        if (this == &other) return *this;
        const std::scoped_lock lock(guard, other.guard);
        listeners = std::move(other.listeners);
        return *this;
    }
    ~GuardedEvent() = default;

    void Add(Listener<Args...> listener) {
        const std::lock_guard lock(guard);
        if (raising == 0) std::erase_if(listeners, [](const auto& old) { return !old; });
        listeners.push_back(std::move(listener));
    }

    /// Removes the latest listener equal to this one, if there is any.
    void Remove(const Listener<Args...>& listener) {
        const std::lock_guard lock(guard);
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
        const std::lock_guard lock(guard);
        for (auto& listener : listeners) listener = {};
    }

    void Raise(Args... args) {
        std::size_t count = 0;
        {
            const std::lock_guard lock(guard);
            ++raising;
            count = listeners.size();
        }
        // While any raise runs, entries keep their places, so the first `count` are those there at its start.
        const struct Raising {
            ~Raising() {
                const std::lock_guard lock(event.guard);
                --event.raising;
            }
            GuardedEvent& event;
        } raisingGuard{*this};
        for (std::size_t i = 0; i < count; ++i) {
            // A copy, because the listener may grow the list or remove itself.
            if (const Listener<Args...> listener = At(i)) listener(args...);
        }
    }

private:
    Listener<Args...> At(std::size_t index) {
        const std::lock_guard lock(guard);
        return listeners[index];
    }

    [[no_unique_address]] mutable Lock guard;
    std::vector<Listener<Args...>> listeners;
    int raising = 0;
};

/// An event raised and listened to on one thread.
template <class... Args>
using Event = GuardedEvent<NoLock, Args...>;
