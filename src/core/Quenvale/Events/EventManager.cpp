/*
 * Keeps the listener lists for text ids and a register of the lists of both kinds, so that all can
 * be emptied or reset together. An id's list is made at its first Listen and stays in the map when
 * emptied. Typed managers hold their own lists and report a reset function here, which Init calls.
 */
#include "core/Quenvale/Events/EventManager.h"

#include <set>

#include "core/Quenvale/Utility/Errors.h"
#include "engine/base/Strings.h"

namespace Quenvale::Events {
namespace {

using IdListeners = ListenerList<Sender>;

// Plain pointers that own nothing: id lists belong to the map below, typed ones are static members
// of their managers.
std::vector<ListenerCollection*> allListeners;
/// Shared, so that a list outlives a reset made from inside its own fire.
StringMap<std::shared_ptr<IdListeners>> standardEventListeners;
// Init keeps this set. A typed manager reports itself again at its first Listen after a reset, and
// the set drops the repeat.
std::set<void (*)()> genericEventManagerTypes;

/// Null when nobody has listened for the id.
std::shared_ptr<IdListeners> ListenersOf(std::string_view eventId) {
    if (Strings::IsBlank(eventId)) throw ArgumentError("_eventId must not be blank");
    const auto found = standardEventListeners.find(eventId);
    return found == standardEventListeners.end() ? nullptr : found->second;
}

void Require(const Listener<Sender>& callback) {
    if (!callback) throw ArgumentError("_callback must not be null");
}

}  // namespace

void EventManager::Listen(std::string_view eventId, Listener<Sender> callback) {
    auto listeners = ListenersOf(eventId);
    Require(callback);
    if (!listeners) {
        listeners = std::make_shared<IdListeners>();
        standardEventListeners.emplace(eventId, listeners);
        // Done just when the list is made, so each id's list is entered once.
        RegisterListenerCollection(*listeners);
    }
    listeners->Add(std::move(callback));
}

void EventManager::RemoveListener(std::string_view eventId, const Listener<Sender>& callback) {
    const auto listeners = ListenersOf(eventId);
    Require(callback);
    if (listeners) listeners->Remove(callback);
}

void EventManager::RemoveAllListeners(std::string_view eventId) {
    if (const auto listeners = ListenersOf(eventId)) listeners->Clear();
}

void EventManager::Fire(std::string_view eventId, Sender sender) {
    const auto listeners = ListenersOf(eventId);
    if (!listeners) return;
    const unsigned revision = listeners->Revision();
    listeners->Walk([&](const Listener<Sender>& listener) {
        listener(sender);
        // Checked after every call, the last included. If the first of two listeners removes the
        // second, the revision differs and the error is raised before the second is called. Adding
        // an equal listener or removing an absent one leaves the revision alone and is allowed.
        if (listeners->Revision() != revision) {
            throw InvalidOperationError("The listeners of '{}' changed while it was being fired", eventId);
        }
    });
}

void EventManager::RemoveAllListeners() {
    // Clearing raises each list's revision, so calling this from a listener of an id makes that
    // fire raise its error.
    for (ListenerCollection* listeners : allListeners) listeners->Clear();
}

void EventManager::Init() {
    // The pointers go before the map releases the id lists, so none is left pointing at a freed
    // list. Typed lists enter again at their next Listen, since their reset clears the flag that
    // marks them as registered.
    allListeners.clear();
    standardEventListeners.clear();
    for (const auto reset : genericEventManagerTypes) reset();
}

void EventManager::RegisterGenericEventManagerType(void (*reset)()) {
    genericEventManagerTypes.insert(reset);
}

void EventManager::RegisterListenerCollection(ListenerCollection& listenerCollection) {
    allListeners.push_back(&listenerCollection);
}

}  // namespace Quenvale::Events
