/*
 * Holds the state and listener lists of a one-shot outcome. A derived class announces success or
 * failure, which raises the general listeners before the specific ones, and then sets the
 * completed flag itself. Listeners that come later are answered from the stored state.
 */
#pragma once

#include "core/Quenvale/Async/IAsyncOperation.h"
#include "engine/base/Event.h"
#include "engine/time/Routine.h"

namespace Quenvale::Async {

/// What `AsyncOperation` and `AsyncResult` share. A routine waits for either with `Wait::For`.
///
/// Callbacks are not guarded: an error in one reaches the producer and leaves the outcome pending. A callback must not
/// end the work that it belongs to.
template <class Interface>
class AsyncOutcome : public Interface, public Waitable {
public:
    bool IsDone() const override { return completed; }

    bool Completed() const override { return completed; }
    bool HadError() const override { return hadError; }
    const std::string& Error() const override { return error; }
    std::exception_ptr Exception() const override { return exception; }
    bool Canceled() const override { return canceled; }

    // Sets a flag and no more: the outcome stays pending, its listeners stay subscribed, and it
    // can still succeed or fail. Once completed, it can no longer become canceled.
    void Cancel() override { canceled = canceled || !completed; }

protected:
    void AddOnComplete(Callback callback) override { Subscribe(onComplete, callback, true); }
    void RemoveOnComplete(const Callback& callback) override { onComplete.Remove(callback); }
    void AddOnSuccess(Callback callback) override { Subscribe(onSuccess, callback, !hadError); }
    void RemoveOnSuccess(const Callback& callback) override { onSuccess.Remove(callback); }
    void AddOnError(ErrorCallback callback) override { Subscribe(onError, callback, hadError, error); }
    void RemoveOnError(const ErrorCallback& callback) override { onError.Remove(callback); }

    AsyncOutcome(Callback complete, Callback success, ErrorCallback failure) {
        onComplete.Add(std::move(complete));
        onSuccess.Add(std::move(success));
        onError.Add(std::move(failure));
    }

    template <class List, class Listener, class... Args>
    void Subscribe(List& list, const Listener& callback, bool matchesOutcome, const Args&... args) {
        if (!completed) return list.Add(callback);
        if (callback && matchesOutcome) callback(args...);
    }

    void AnnounceSuccess() {
        onComplete.Raise();
        onSuccess.Raise();
    }

    void AnnounceFailure(std::string text) {
        // The error state is set before anyone is told, so a general listener can tell failure
        // from success by HadError(), even though Completed() is still false at that moment.
        hadError = true;
        error = std::move(text);
        onComplete.Raise();
        onError.Raise(error);
    }

    bool completed = false;
    std::exception_ptr exception;

private:
    Event<> onComplete;
    Event<> onSuccess;
    Event<const std::string&> onError;
    std::string error;
    bool hadError = false;
    bool canceled = false;
};

}  // namespace Quenvale::Async
