#pragma once

#include <functional>
#include <optional>

#include "engine/time/Routine.h"

class Component;

/// Calls something later, from a routine on the given component. A callback may be empty. Engine time differs from real
/// time only in that a stall does not count in full.
namespace Quenvale::Async::RoutineExtensions {

using Action = std::function<void()>;

/// With a duration of 0 or less it calls back at once and starts nothing.
std::optional<RoutineHandle> WaitToExecute(Component& component, float duration, Action callback,
                                           bool useRealtime = false);

RoutineHandle ExecuteAtEndOfFrame(Component& component, Action callback);

/// Checks once a frame from the next one on, and lets `frames` checks go by.
RoutineHandle ExecuteAfterFrames(Component& component, int frames, Action callback);

/// Calls back as soon as the condition holds or the time is up, which may be at once.
RoutineHandle ExecuteOnConditionOrAfterTime(Component& component, std::function<bool()> condition, float maxDuration,
                                            Action callback, bool useRealtime = false);

Routine CallbackAfterOperation_CR(Wait operation, Action callback);
Routine WaitForConditionOrTime_CR(std::function<bool()> condition, float maxDuration, bool useRealtime,
                                  Action callback);

}  // namespace Quenvale::Async::RoutineExtensions
