#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/Listener.h"

namespace Quenvale::Events {

/// What the hub needs of a listener list, whatever its listeners take.
class ListenerCollection {
public:
    virtual void Clear() = 0;

protected:
    ~ListenerCollection() = default;
};

/// Distinct listeners in the order they were added. It may change while it is being walked.
template <class... Args>
class ListenerList final : public ListenerCollection {
public:
    void Add(Listener<Args...> listener) {
        if (std::ranges::find(listeners, listener) != listeners.end()) return;
        if (walks == 0) std::erase_if(listeners, [](const auto& old) { return !old; });
        listeners.push_back(std::move(listener));
        ++revision;
    }

    void Remove(const Listener<Args...>& listener) {
        const auto found = std::ranges::find(listeners, listener);
        if (!listener || found == listeners.end()) return;
        // The gap keeps the others in their places for a walk under way.
        *found = {};
        ++revision;
    }

    void Clear() override {
        std::ranges::fill(listeners, Listener<Args...>());
        ++revision;
    }

    /// Hands `call` each listener that is in the list when its turn comes, those added on the way included.
    template <class Call>
    void Walk(Call call) {
        struct Walking {
            ~Walking() { --count; }
            int& count;
        } const walking{++walks};
        for (std::size_t i = 0; i < listeners.size(); ++i) {
            if (const auto listener = listeners[i]) call(listener);
        }
    }

    /// Changes whenever the list does.
    unsigned Revision() const { return revision; }

private:
    std::vector<Listener<Args...>> listeners;
    int walks = 0;
    unsigned revision = 0;
};

}  // namespace Quenvale::Events
