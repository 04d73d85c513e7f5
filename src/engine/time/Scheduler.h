#pragma once

#include <cstdint>
#include <string_view>

#include "engine/time/Routine.h"

class Component;
class DelayedMethod;

/// Runs the routines and delayed calls of all components. The game reaches it through `Component`.
class Scheduler {
public:
    static RoutineHandle Start(Component& owner, Routine routine);
    static bool IsRunning(std::uint64_t id);
    static void Stop(std::uint64_t id);
    static void StopAll(Component& owner);

    static void CallLater(Component& owner, const DelayedMethod& method, float seconds);
    static bool IsCallPending(const Component& owner, const DelayedMethod& method);
    static void CancelCalls(const Component& owner, const DelayedMethod& method);

    static void RunDelayedCalls();
    static void RunRoutines(Wait::Pass pass);

    /// How many end-of-frame passes have begun.
    static std::int64_t EndPassCount();

    /// Frees the routines that finished or were stopped; only while none is running.
    static void DropEnded();
    static void Clear();

private:
    struct Running;

    static void Advance(Running& running, Wait::Pass pass);
    static void End(Running& running);

    struct Lists;
    static Lists lists;
};
