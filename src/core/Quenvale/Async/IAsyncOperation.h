#pragma once

#include <exception>
#include <string>

#include "core/Quenvale/Events/EventAccess.h"
#include "engine/async/Task.h"
#include "engine/base/Listener.h"

namespace Quenvale::Async {

using Callback = Listener<>;
using ErrorCallback = Listener<const std::string&>;

/// The consumer's view of work that ends once, in success or failure. A callback added after the end runs at once if it
/// matches the outcome; removing one takes out the latest equal entry.
class IAsyncOperation {
public:
    virtual ~IAsyncOperation() = default;

    /// The outcome is settled and all its callbacks have run.
    virtual bool Completed() const = 0;
    virtual bool HadError() const = 0;
    virtual const std::string& Error() const = 0;
    /// Null unless the failure was made from an error object.
    virtual std::exception_ptr Exception() const = 0;
    virtual bool Canceled() const = 0;

    /// Run on any outcome.
    Events::EventAccess<IAsyncOperation, Callback> OnComplete() {
        return {*this, &IAsyncOperation::AddOnComplete, &IAsyncOperation::RemoveOnComplete};
    }
    Events::EventAccess<IAsyncOperation, Callback> OnSuccess() {
        return {*this, &IAsyncOperation::AddOnSuccess, &IAsyncOperation::RemoveOnSuccess};
    }
    /// Told the failure's text.
    Events::EventAccess<IAsyncOperation, ErrorCallback> OnError() {
        return {*this, &IAsyncOperation::AddOnError, &IAsyncOperation::RemoveOnError};
    }

    /// Marks pending work as no longer wanted. It calls nobody, and the work stays pending and can still end.
    virtual void Cancel() = 0;

protected:
    virtual void AddOnComplete(Callback callback) = 0;
    virtual void RemoveOnComplete(const Callback& callback) = 0;
    virtual void AddOnSuccess(Callback callback) = 0;
    virtual void RemoveOnSuccess(const Callback& callback) = 0;
    virtual void AddOnError(ErrorCallback callback) = 0;
    virtual void RemoveOnError(const ErrorCallback& callback) = 0;
};

/// Work whose success has a value.
template <class TResult>
class IAsyncResult : public IAsyncOperation {
public:
    using ResultCallback = Listener<const TResult&>;

    /// The default value until there is another.
    virtual const TResult& Result() const = 0;
    /// Made at the first request.
    virtual ::Task<TResult> Task() = 0;

    /// Told the value of a success.
    Events::EventAccess<IAsyncResult, ResultCallback> OnSuccessResult() {
        return {*this, &IAsyncResult::AddOnSuccessResult, &IAsyncResult::RemoveOnSuccessResult};
    }

protected:
    virtual void AddOnSuccessResult(ResultCallback callback) = 0;
    virtual void RemoveOnSuccessResult(const ResultCallback& callback) = 0;
};

}  // namespace Quenvale::Async
