/*
 * Passes a component's requests on: switching and destroying to `SceneGraph`, routines and delayed
 * calls to `Scheduler`. What is decided here is whether a request may go through. Only move
 * watching is done in place, in a linked list that starts at the owner.
 */
#include "engine/scene/Component.h"

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/SceneGraph.h"
#include "engine/time/Scheduler.h"

void Component::Describe(TypeInfo<Component>& type) {
    type.Property("enabled", &Component::IsEnabled, &Component::SetEnabled);
    type.Method("SetEnabled", &Component::SetEnabled);
}

std::string Component::ToString() const {
    return fmt::format("{} ({})", owner->Path(), type->Name());
}

void Component::SetEnabled(bool value) {
    enabled = value;
    SceneGraph::Switch(*this);
}

void Component::DestroyNow() {
    SceneGraph::Destroy(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Only the object counts: a disabled component on an active object can still start a routine.
    if (owner->IsActiveInScene()) return Scheduler::Start(*this, std::move(routine));
    Log::Error(*this, "A routine cannot start on an inactive object");
    return {};
}

void Component::StopRoutines() {
    if (routineCount > 0) Scheduler::StopAll(*this);
}

void Component::CallLater(DelayedMethod method, float seconds) {
    if (!method.Fits(*this)) throw ArgumentError("{} cannot call a method of another type later", type->Name());
    Scheduler::CallLater(*this, method, seconds);
}

bool Component::IsCallPending(DelayedMethod method) const {
    return Scheduler::IsCallPending(*this, method);
}

void Component::CancelCalls(DelayedMethod method) {
    Scheduler::CancelCalls(*this, method);
}

void Component::WatchMoves() {
    for (const Component* watcher = owner->moveWatchers; watcher; watcher = watcher->nextMoveWatcher) {
        // A second entry would close the list into a loop: with B before A, adding A again would
        // point A to B while B still points to A.
        if (watcher == this) return;
    }
    nextMoveWatcher = std::exchange(owner->moveWatchers, this);
}
