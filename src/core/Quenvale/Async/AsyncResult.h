#pragma once

#include <memory>
#include <optional>

#include "core/Quenvale/Async/AsyncOutcome.h"
#include "core/Quenvale/Utility/Errors.h"
#include "core/Quenvale/Utility/TextForm.h"
#include "engine/async/Tasks.h"

namespace Quenvale::Async {

/// A one-shot outcome with a value, which producer and consumers share. Learn of it by callbacks, by waiting in a
/// routine, or by awaiting its task. Once it has completed, further outcomes are ignored.
template <class TResult>
class AsyncResult final : public AsyncOutcome<IAsyncResult<TResult>> {
    using Base = AsyncOutcome<IAsyncResult<TResult>>;

public:
    using Shared = std::shared_ptr<AsyncResult>;
    using ResultCallback = typename Base::ResultCallback;

    AsyncResult() : Base({}, {}, {}) {}
    AsyncResult(Callback onSuccess, ErrorCallback onError) : Base({}, onSuccess, onError) {}
    AsyncResult(Callback onComplete, Callback onSuccess, ErrorCallback onError)
        : Base(onComplete, onSuccess, onError) {}
    AsyncResult(ResultCallback onSuccess, ErrorCallback onError) : AsyncResult({}, onSuccess, onError) {}
    AsyncResult(Callback onComplete, ResultCallback onSuccess, ErrorCallback onError) : Base(onComplete, {}, onError) {
        onSuccessResult.Add(std::move(onSuccess));
    }

    static Shared CreateAlreadyCompleted(TResult value) {
        auto made = std::make_shared<AsyncResult>();
        made->Complete(std::move(value));
        return made;
    }

    static Shared CreateAlreadyFailed(std::string text, TResult value = {}) {
        auto made = std::make_shared<AsyncResult>();
        made->FailWithError(std::move(text), std::move(value));
        return made;
    }

    /// A result that ends as the task does, returned at once even when the task has failed already or cannot be made.
    /// An error of the task is also reported as unhandled.
    static Shared FromTask(const ::Task<TResult>& task) {
        return FromTask([task] { return task; });
    }

    static Shared FromTask(std::function<::Task<TResult>()> makeTask) {
        auto made = std::make_shared<AsyncResult>();
        Tasks::Detach(Bridge(std::move(makeTask), made));
        return made;
    }

    AsyncResult& Complete(TResult value) {
        if (this->completed) return *this;
        result = std::move(value);
        this->AnnounceSuccess();
        onSuccessResult.Raise(result);
        return Finish();
    }

    AsyncResult& FailWithError(std::string text, std::optional<TResult> value = std::nullopt) {
        if (this->completed) return *this;
        if (value) result = std::move(*value);
        this->AnnounceFailure(std::move(text));
        return Finish();
    }

    /// Fails the task with the error and the callbacks with its full text, then raises it.
    AsyncResult& FailWithException(std::exception_ptr cause, std::optional<TResult> value = std::nullopt) {
        if (this->completed) return *this;
        this->exception = cause;
        SettleTask();
        FailWithError(Utility::ErrorFullText(cause), std::move(value));
        std::rethrow_exception(cause);
    }

    /// Also cancels the task, if one has been made.
    void Cancel() override {
        if (!this->completed && taskCompletionSource) taskCompletionSource->Cancel();
        Base::Cancel();
    }

    const TResult& Result() const override { return result; }

    ::Task<TResult> Task() override {
        if (!taskCompletionSource) taskCompletionSource.emplace();
        if (this->completed) SettleTask();
        return taskCompletionSource->GetTask();
    }
    operator ::Task<TResult>() { return Task(); }

protected:
    void AddOnSuccessResult(ResultCallback callback) override {
        this->Subscribe(onSuccessResult, callback, !this->HadError(), result);
    }
    void RemoveOnSuccessResult(const ResultCallback& callback) override { onSuccessResult.Remove(callback); }

private:
    static ::Task<> Bridge(std::function<::Task<TResult>()> makeTask, Shared outcome) {
        try {
            const ::Task<TResult> task = makeTask();
            TResult value = co_await task;
            outcome->Complete(std::move(value));
        } catch (...) {
            outcome->FailWithException(std::current_exception());
        }
    }

    AsyncResult& Finish() {
        SettleTask();
        this->completed = true;
        return *this;
    }

    void SettleTask() {
        if (!taskCompletionSource) return;
        if (this->exception) {
            taskCompletionSource->SetError(this->exception);
        } else if (this->HadError()) {
            taskCompletionSource->SetError(std::make_exception_ptr(InvalidOperationError(this->Error())));
        } else {
            taskCompletionSource->SetResult(result);
        }
    }

    Event<const TResult&> onSuccessResult;
    std::optional<TaskSource<TResult>> taskCompletionSource;
    TResult result{};
};

}  // namespace Quenvale::Async
