#pragma once

#include <coroutine>
#include <functional>

#include "engine/async/Task.h"
#include "engine/base/Log.h"

/// Ties tasks to the frame loop.
namespace Tasks {

/// Runs `work` on the main thread in the next pass of the frame loop. Safe from any thread.
void Post(std::function<void()> work);

/// Runs what has been posted so far. The frame loop calls it once a frame.
void RunPosted();

/// Drops what has been posted, and with it the tasks that wait for a frame.
void Reset();

struct NextFrameWait {
    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> coroutine) const { Post(TaskDetail::Resumer(coroutine)); }
    void await_resume() const {}
};

/// `co_await Tasks::NextFrame()` goes on in the next frame, on the main thread whichever thread it began on.
inline NextFrameWait NextFrame() {
    return {};
}

/// Completes when `condition` holds, testing it now and then once a frame.
Task<> Until(std::function<bool()> condition);

/// Completes after that much real time, in a later frame at the earliest.
Task<> Delay(float seconds);

/// Lets a task run on unobserved. An error of it is reported like one that escaped to the frame loop, and never
/// reaches the caller, also when the task has failed already.
template <class T>
void Detach(const Task<T>& task) {
    task.Then([](const Task<T>& completed) { Log::Guard(nullptr, [&completed] { completed.Result(); }); });
}

}  // namespace Tasks
