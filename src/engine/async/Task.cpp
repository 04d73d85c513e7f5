/*
 * Hands control back to coroutines that wait for a task. A waiting coroutine is wrapped in a
 * callable that owns it, and settling a task runs such callables after the outcome has been
 * recorded.
 */
#include "engine/async/Task.h"

#include "engine/base/Log.h"

std::function<void()> TaskDetail::Resumer(std::coroutine_handle<> coroutine) {
    struct Suspended {
        ~Suspended() {
            if (coroutine) coroutine.destroy();
        }
        std::coroutine_handle<> coroutine;
    };
    const auto suspended = std::make_shared<Suspended>();
    suspended->coroutine = coroutine;
    // The handle is cleared before resuming, because a coroutine that runs to its end frees its
    // own frame and the destructor above must not destroy it again.
    return [suspended] { std::exchange(suspended->coroutine, nullptr).resume(); };
}

void TaskDetail::Outcome::Settle(TaskStatus newStatus, std::exception_ptr newError) {
    if (status != TaskStatus::Pending) return;
    status = newStatus;
    error = std::move(newError);
    // A continuation's error is its own: it reaches neither the producer nor the other continuations.
    for (const auto& continuation : std::exchange(continuations, {})) Log::Guard(nullptr, continuation);
}
