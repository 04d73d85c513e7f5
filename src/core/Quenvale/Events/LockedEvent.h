#pragma once

#include <mutex>
#include <vector>

#include "engine/base/Listener.h"

namespace Quenvale::Events {

/// An `Event` whose listeners may be added and removed from any thread, also while it is being raised. A listener
/// added during a raise waits for the next, one removed during a raise is not called, and an error in one ends the
/// raise and reaches the raiser. No lock is held while a listener runs.
template <class... Args>
class LockedEvent {
public:
    LockedEvent() = default;
    LockedEvent(LockedEvent&& other) noexcept {
        const std::lock_guard lock(other.mutex);
        listeners = std::move(other.listeners);
    }
    LockedEvent& operator=(LockedEvent&& other) noexcept {
        if (this == &other) return *this;
        const std::scoped_lock lock(mutex, other.mutex);
        listeners = std::move(other.listeners);
        return *this;
    }

    void Add(Listener<Args...> listener) {
        const std::lock_guard lock(mutex);
        if (raising == 0) std::erase_if(listeners, [](const auto& old) { return !old; });
        listeners.push_back(std::move(listener));
    }

    /// Removes the latest listener equal to this one, if there is any.
    void Remove(const Listener<Args...>& listener) {
        const std::lock_guard lock(mutex);
        for (std::size_t i = listeners.size(); i-- > 0;) {
            if (listeners[i] == listener) {
                listeners[i] = {};
                return;
            }
        }
    }

    void Raise(Args... args) {
        std::size_t count = 0;
        {
            const std::lock_guard lock(mutex);
            ++raising;
            count = listeners.size();
        }
        // While any raise runs, entries keep their places, so the first `count` are those there at its start.
        const struct Raising {
            ~Raising() {
                const std::lock_guard lock(event.mutex);
                --event.raising;
            }
            LockedEvent& event;
        } raisingGuard{*this};
        for (std::size_t i = 0; i < count; ++i) {
            if (const Listener<Args...> listener = At(i)) listener(args...);
        }
    }

private:
    Listener<Args...> At(std::size_t index) {
        const std::lock_guard lock(mutex);
        return listeners[index];
    }

    std::mutex mutex;
    std::vector<Listener<Args...>> listeners;
    int raising = 0;
};

}  // namespace Quenvale::Events
