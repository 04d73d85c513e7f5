#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

/// What awaiting a cancelled task raises.
class TaskCanceledError : public std::runtime_error {
public:
    TaskCanceledError() : std::runtime_error("The task was canceled") {}
};

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

/// The message of a caught error of any type.
std::string ErrorText(const std::exception_ptr& error);

namespace TaskDetail {

/// A callable that resumes the coroutine, and frees it instead if it is dropped without having been called.
std::function<void()> Resumer(std::coroutine_handle<> coroutine);

struct Outcome {
    /// Does nothing unless the task is pending.
    void Settle(TaskStatus newStatus, std::exception_ptr newError);

    TaskStatus status = TaskStatus::Pending;
    std::exception_ptr error;
    std::vector<std::function<void()>> continuations;
};

template <class T>
using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct State : Outcome {
    std::optional<Stored<T>> value;
};

template <class T>
struct Promise;

}  // namespace TaskDetail

/// Work that ends later, with a value, with an error or cancelled. Copies share one outcome. Main thread only.
///
/// A function that returns a task may `co_await` other tasks and the waits of `Tasks`. It runs at once up to its first
/// wait, and goes on whether or not anyone keeps the task. Give a task a name before awaiting it: g++ 12 mishandles
/// temporaries inside a `co_await`, so a temporary task cannot be awaited.
template <class T = void>
class Task {
public:
    using promise_type = TaskDetail::Promise<T>;

    explicit Task(std::shared_ptr<TaskDetail::State<T>> state) : state(std::move(state)) {}

    TaskStatus Status() const { return state->status; }
    bool IsCompleted() const { return Status() != TaskStatus::Pending; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }

    /// The value of a completed task. Raises the error of one that failed or was cancelled.
    T Result() const {
        if (!IsCompleted()) throw std::logic_error("The task has not completed");
        if (state->error) std::rethrow_exception(state->error);
        if constexpr (!std::is_void_v<T>) return *state->value;
    }

    /// Calls `continuation` with this task when it completes, however it does; at once if it already has.
    void Then(std::function<void(const Task&)> continuation) const {
        if (IsCompleted()) return continuation(*this);
        state->continuations.push_back(
            [weak = std::weak_ptr(state), continuation = std::move(continuation)] { continuation(Task(weak.lock())); });
    }

    auto operator co_await() const& {
        struct Awaiter {
            bool await_ready() const { return task->IsCompleted(); }
            void await_suspend(std::coroutine_handle<> coroutine) const {
                task->state->continuations.push_back(TaskDetail::Resumer(coroutine));
            }
            T await_resume() const { return task->Result(); }

            const Task* task;
        };
        return Awaiter{this};
    }
    void operator co_await() const&& = delete;

private:
    std::shared_ptr<TaskDetail::State<T>> state;
};

/// The producer's end of a task. The first outcome holds and resumes whoever waits; later ones are ignored. When the
/// last copy goes without an outcome, the task stays pending for good and the coroutines that wait for it are freed.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(producer->state); }

    void SetResult(TaskDetail::Stored<T> value = {}) const {
        if (producer->state->status != TaskStatus::Pending) return;
        producer->state->value = std::move(value);
        Settle(TaskStatus::Succeeded, nullptr);
    }
    void SetError(std::exception_ptr error) const { Settle(TaskStatus::Faulted, std::move(error)); }
    void Cancel() const { Settle(TaskStatus::Canceled, std::make_exception_ptr(TaskCanceledError())); }

private:
    struct Producer {
        // A waiting coroutine holds the task that holds it, so nothing else would free either.
        ~Producer() { std::exchange(state->continuations, {}); }

        const std::shared_ptr<TaskDetail::State<T>> state = std::make_shared<TaskDetail::State<T>>();
    };

    void Settle(TaskStatus status, std::exception_ptr error) const {
        // A continuation may drop this source.
        const auto kept = producer;
        kept->state->Settle(status, std::move(error));
    }

    std::shared_ptr<Producer> producer = std::make_shared<Producer>();
};

namespace TaskDetail {

template <class T>
struct PromiseBase {
    Task<T> get_return_object() const { return source.GetTask(); }
    std::suspend_never initial_suspend() const noexcept { return {}; }
    std::suspend_never final_suspend() const noexcept { return {}; }
    void unhandled_exception() const { source.SetError(std::current_exception()); }

    TaskSource<T> source;
};

template <class T>
struct Promise : PromiseBase<T> {
    void return_value(T value) const { this->source.SetResult(std::move(value)); }
};

template <>
struct Promise<void> : PromiseBase<void> {
    void return_void() const { source.SetResult(); }
};

}  // namespace TaskDetail
