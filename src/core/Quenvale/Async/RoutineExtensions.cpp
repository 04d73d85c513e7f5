/*
 * Waits on a given component for a time, a frame count, the frame's end or a condition, then runs
 * a callback. The plain functions pick the wait and return the component's handle, while the
 * coroutines do the waiting. Those take their arguments by value, so the callback outlives the
 * call that passed it.
 */
#include "core/Quenvale/Async/RoutineExtensions.h"

#include "engine/scene/Component.h"
#include "engine/time/Clock.h"

namespace Quenvale::Async::RoutineExtensions {
namespace {

Routine CallbackAfterFrames(int frames, Action callback) {
    // The reference is to the coroutine's own parameter, which lives as long as the wait. With
    // frames at 2 the checks see 2, 1 and 0, so the third one passes; 0 or less passes at the
    // first.
    auto hasPassed = [&frames] { return frames-- <= 0; };
    co_await Wait::Until(hasPassed);
    if (callback) callback();
}

}  // namespace

std::optional<RoutineHandle> WaitToExecute(Component& component, float duration, Action callback, bool useRealtime) {
    if (duration <= 0) {
        if (callback) callback();
        return std::nullopt;
    }
    const Wait wait = useRealtime ? Wait::RealSeconds(duration) : Wait::Seconds(duration);
    return component.StartRoutine(CallbackAfterOperation_CR(wait, std::move(callback)));
}

RoutineHandle ExecuteAtEndOfFrame(Component& component, Action callback) {
    return component.StartRoutine(CallbackAfterOperation_CR(Wait::EndOfFrame(), std::move(callback)));
}

RoutineHandle ExecuteAfterFrames(Component& component, int frames, Action callback) {
    return component.StartRoutine(CallbackAfterFrames(frames, std::move(callback)));
}

RoutineHandle ExecuteOnConditionOrAfterTime(Component& component, std::function<bool()> condition, float maxDuration,
                                            Action callback, bool useRealtime) {
    return component.StartRoutine(
        WaitForConditionOrTime_CR(std::move(condition), maxDuration, useRealtime, std::move(callback)));
}

Routine CallbackAfterOperation_CR(Wait operation, Action callback) {
    co_await operation;
    if (callback) callback();
}

Routine WaitForConditionOrTime_CR(std::function<bool()> condition, float maxDuration, bool useRealtime,
                                  Action callback) {
    const auto now = useRealtime ? Clock::RealNow : Clock::PreciseNow;
    // Time counts from when the body first runs. The loop tests the time before the condition, so
    // with a maxDuration of 0 or less the condition is not called at all; otherwise it must not be
    // empty.
    const double start = now();
    while (now() - start < maxDuration && !condition()) co_await Wait::NextFrame();
    if (callback) callback();
}

}  // namespace Quenvale::Async::RoutineExtensions
