#pragma once

#include <memory>

#include "core/Quenvale/Async/AsyncOutcome.h"

namespace Quenvale::Async {

/// A one-shot outcome without a value. Once it has completed, further outcomes are ignored.
class AsyncOperation final : public AsyncOutcome<IAsyncOperation> {
public:
    AsyncOperation() : AsyncOutcome({}, {}, {}) {}
    AsyncOperation(Callback onSuccess, ErrorCallback onError) : AsyncOutcome({}, onSuccess, onError) {}
    AsyncOperation(Callback onComplete, Callback onSuccess, ErrorCallback onError)
        : AsyncOutcome(onComplete, onSuccess, onError) {}

    static std::shared_ptr<AsyncOperation> CreateAlreadyCompleted();
    static std::shared_ptr<AsyncOperation> CreateAlreadyFailed(std::string error);

    AsyncOperation& Complete();
    AsyncOperation& FailWithError(std::string text);
    /// Fails with the error's full text, then raises the error.
    AsyncOperation& FailWithException(std::exception_ptr cause);
};

}  // namespace Quenvale::Async
