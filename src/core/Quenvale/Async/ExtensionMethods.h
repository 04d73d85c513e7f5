#pragma once

#include "core/Quenvale/Async/AsyncResult.h"

/// Bridges between tasks, the engine's own operations and results.
namespace Quenvale::Async::ExtensionMethods {

/// Makes an operation with `IsDone()` and a `completed` event, such as an `HttpOperation`, awaitable.
template <class Operation>
Task<> GetAwaiter(Operation& operation) {
    const TaskSource<> source;
    if (operation.IsDone()) {
        source.SetResult();
    } else {
        operation.completed.Add([source] { source.SetResult(); });
    }
    return source.GetTask();
}

/// Drops the task's value and returns at once. An error of it is reported as unhandled, also when it has failed
/// already.
template <class T>
void FireAndForget(const Task<T>& task) {
    Tasks::Detach(task);
}

template <class T>
std::shared_ptr<AsyncResult<T>> AsAsyncResult(const Task<T>& task) {
    return AsyncResult<T>::FromTask(task);
}

}  // namespace Quenvale::Async::ExtensionMethods
