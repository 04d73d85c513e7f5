#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Undo.h"

/// What awaiting a cancelled task raises.
class TaskCanceledError : public std::runtime_error {
public:
    TaskCanceledError() : std::runtime_error("The task was canceled") {}
};

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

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
/// wait, and goes on whether or not anyone keeps the task. Each stretch from the start or a wait to the next wait is a
/// step of the frame loop: an error that escapes the function takes back what that step stored, and fails the
/// task. A member function of an object that a `Ref` can point at, or a function whose first parameter is such an
/// object or a `Ref`, ends with that object: if it is destroyed during a wait, the task unwinds there instead of going
/// on, and is cancelled, so that whoever awaits it is woken with a `TaskCanceledError`. Give a task a name before
/// awaiting it: g++ 12 mishandles temporaries inside a `co_await`, so a temporary task cannot be awaited.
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

/// Unwinds a task whose object was destroyed while it waited. It is no `std::exception`, so that no handler in the task
/// mistakes it for an error.
struct OwnerDestroyed {};

/// What a task keeps of itself between its steps.
struct Frame {
    /// Takes back what the step that is ending stored.
    void RollBackStep() const { Undo::RollBackTo(stepBegan); }

    Handle owner;
    bool ownerDestroyed = false;
    bool waiting = false;
    /// A step runs from the start or a wake to the next wait or the end.
    std::uint64_t stepBegan = Undo::Now();
};

/// What a task waits for, as it was given or as its `operator co_await` made it.
template <class Awaitable>
decltype(auto) AwaiterOf(Awaitable&& awaitable) {
    if constexpr (requires { std::forward<Awaitable>(awaitable).operator co_await(); }) {
        return std::forward<Awaitable>(awaitable).operator co_await();
    } else {
        return std::decay_t<Awaitable>(std::forward<Awaitable>(awaitable));
    }
}

/// Waits as the inner awaiter does, begins a step on waking, and ends the task instead if its object has gone.
template <class Inner>
struct OwnedAwaiter {
    bool await_ready() { return inner.await_ready(); }
    template <class Promise>
    auto await_suspend(std::coroutine_handle<Promise> coroutine) {
        frame->waiting = true;
        if constexpr (std::is_same_v<decltype(inner.await_suspend(coroutine)), bool>) {
            // Once the wait has begun, the task may have woken and ended before this returns.
            if (inner.await_suspend(coroutine)) return true;
            frame->waiting = false;
            return false;
        } else {
            return inner.await_suspend(coroutine);
        }
    }
    decltype(auto) await_resume() {
        if (std::exchange(frame->waiting, false)) frame->stepBegan = Undo::Now();
        if (frame->owner.WasSet() && !frame->owner.Target()) {
            frame->ownerDestroyed = true;
            throw OwnerDestroyed();
        }
        return inner.await_resume();
    }

    Inner inner;
    Frame* frame;
};

template <class T>
struct PromiseBase {
    PromiseBase() = default;
    // Asked of what it has rather than what it derives from, which a lambda's own type cannot answer inside its body.
    template <class Self, class... Rest>
    requires requires(const Self& object) {
        { object.OwnHandle() } -> std::same_as<Handle>;
    }
    explicit PromiseBase(Self& self, Rest&... /*rest*/) : frame{.owner = self.OwnHandle()} {}

    Task<T> get_return_object() const { return source.GetTask(); }
    std::suspend_never initial_suspend() const noexcept { return {}; }
    std::suspend_never final_suspend() const noexcept { return {}; }
    // The error stays with the task, so the step that resumed it never sees one: the step is taken back here.
    void unhandled_exception() const {
        frame.RollBackStep();
        if (frame.ownerDestroyed) {
            source.Cancel();
        } else {
            source.SetError(std::current_exception());
        }
    }

    template <class Awaitable>
    auto await_transform(Awaitable&& awaitable) {
        using Inner = decltype(AwaiterOf(std::forward<Awaitable>(awaitable)));
        return OwnedAwaiter<Inner>{AwaiterOf(std::forward<Awaitable>(awaitable)), &frame};
    }

    TaskSource<T> source;
    Frame frame;
};

template <class T>
struct Promise : PromiseBase<T> {
    using PromiseBase<T>::PromiseBase;
    void return_value(T value) const { this->source.SetResult(std::move(value)); }
};

template <>
struct Promise<void> : PromiseBase<void> {
    using PromiseBase<void>::PromiseBase;
    void return_void() const { source.SetResult(); }
};

}  // namespace TaskDetail
