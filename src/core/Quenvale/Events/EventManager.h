#pragma once

#include <concepts>
#include <string_view>
#include <utility>

#include "core/Quenvale/Events/ListenerList.h"
#include "engine/base/Error.h"

namespace Quenvale::Events {

/// Whoever fires an event.
using Sender = const void*;

template <class EventType>
class TypedEventManager;

/// The process-wide hub between code that announces something and code that wants to hear it. Events are keyed by
/// their payload's type or by a text id. Firing calls the listeners at once, in the order they registered; there is no
/// queue, and a listener's error ends the fire and reaches the firer. Main thread only.
class EventManager {
public:
    // Typed events. Listeners may come and go during a fire: each that is registered when its turn comes is called.

    /// A listener takes the payload by reference, so a fire copies nothing. Listening again with an equal listener
    /// changes nothing.
    template <class EventType>
    static void Listen(Listener<Sender, const EventType&> callback) {
        TypedEventManager<EventType>::Listen(std::move(callback));
    }

    /// A callback that takes no arguments is wrapped afresh each time, so it cannot be removed singly.
    template <class EventType, std::invocable Callback>
    static void Listen(Callback callback) {
        Listen<EventType>([callback](Sender, const EventType&) { callback(); });
    }

    template <class EventType>
    static void RemoveListener(const Listener<Sender, const EventType&>& callback) {
        TypedEventManager<EventType>::RemoveListener(callback);
    }

    template <class EventType>
    static void RemoveAllListeners() {
        TypedEventManager<EventType>::RemoveAllListeners();
    }

    /// Allocates nothing. The sender must not be null.
    template <class EventType>
    requires std::is_class_v<EventType> || std::is_arithmetic_v<EventType> || std::is_enum_v<EventType>
    static void Fire(Sender sender, const EventType& event) { TypedEventManager<EventType>::Fire(sender, event); }

    // Events by id, which must not be blank. A listener must leave the list of the id being fired as it is.

    static void Listen(std::string_view eventId, Listener<Sender> callback);
    static void RemoveListener(std::string_view eventId, const Listener<Sender>& callback);
    static void RemoveAllListeners(std::string_view eventId);
    /// The sender may be null.
    static void Fire(std::string_view eventId, Sender sender);

    /// Empties the lists of both kinds.
    static void RemoveAllListeners();

    /// Forgets every listener and list. Runs at launch, before the scene loads.
    static void Init();

private:
    template <class EventType>
    friend class TypedEventManager;

    /// A typed manager is known by its `ResetStaticFields`.
    static void RegisterGenericEventManagerType(void (*reset)());
    static void RegisterListenerCollection(ListenerCollection& listenerCollection);
};

/// The listeners for one payload type.
template <class EventType>
class TypedEventManager {
public:
    static void Listen(Listener<Sender, const EventType&> callback) {
        if (!callback) throw ArgumentError("_callback must not be null");
        listeners.Add(std::move(callback));
        if (std::exchange(listenerRegistered, true)) return;
        EventManager::RegisterGenericEventManagerType(ResetStaticFields);
        EventManager::RegisterListenerCollection(listeners);
    }

    static void RemoveListener(const Listener<Sender, const EventType&>& callback) { listeners.Remove(callback); }
    static void RemoveAllListeners() { listeners.Clear(); }

    static void Fire(Sender sender, const EventType& event) {
        if (!sender) throw ArgumentError("_sender must not be null");
        listeners.Walk([&](const auto& listener) { listener(sender, event); });
    }

    static void ResetStaticFields() {
        listeners.Clear();
        listenerRegistered = false;
    }

private:
    static inline ListenerList<Sender, const EventType&> listeners;
    static inline bool listenerRegistered = false;
};

}  // namespace Quenvale::Events
