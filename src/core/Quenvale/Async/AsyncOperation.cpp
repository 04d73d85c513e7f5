/*
 * Ends an operation once, by success or failure: the listeners are told first and the completed
 * flag is set after them, so a later call finds the flag and does nothing.
 */
#include "core/Quenvale/Async/AsyncOperation.h"

#include "core/Quenvale/Utility/TextForm.h"

namespace Quenvale::Async {

std::shared_ptr<AsyncOperation> AsyncOperation::CreateAlreadyCompleted() {
    auto operation = std::make_shared<AsyncOperation>();
    operation->Complete();
    return operation;
}

std::shared_ptr<AsyncOperation> AsyncOperation::CreateAlreadyFailed(std::string error) {
    auto operation = std::make_shared<AsyncOperation>();
    operation->FailWithError(std::move(error));
    return operation;
}

AsyncOperation& AsyncOperation::Complete() {
    if (completed) return *this;
    AnnounceSuccess();
    completed = true;
    return *this;
}

AsyncOperation& AsyncOperation::FailWithError(std::string text) {
    if (completed) return *this;
    AnnounceFailure(std::move(text));
    completed = true;
    return *this;
}

AsyncOperation& AsyncOperation::FailWithException(std::exception_ptr cause) {
    if (completed) return *this;
    // Stored before the failure is announced, so that error callbacks can already read
    // Exception(). FailWithError then completes the operation before the rethrow.
    exception = cause;
    FailWithError(Utility::ErrorFullText(cause));
    std::rethrow_exception(cause);
}

}  // namespace Quenvale::Async
