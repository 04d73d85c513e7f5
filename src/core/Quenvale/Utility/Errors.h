#pragma once

#include <stdexcept>
#include <string>

// The errors that the libraries raise when they are misused.
namespace Quenvale {

class ArgumentError : public std::invalid_argument {
public:
    ArgumentError(const std::string& message, const std::string& parameter)
        : std::invalid_argument(message + " (parameter '" + parameter + "')") {}
};

/// The call makes no sense in the object's present state.
class InvalidOperationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// Something that has to be there is not.
class NullReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class InvalidCastError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class ObjectDisposedError : public std::logic_error {
public:
    explicit ObjectDisposedError(const std::string& className)
        : std::logic_error("Cannot use a disposed object: " + className) {}
};

class OperationCanceledError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Quenvale
