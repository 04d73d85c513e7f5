#pragma once

#include "engine/base/Error.h"

// What the libraries raise, beside `ArgumentError`, when they are misused.
namespace Quenvale {

/// The call makes no sense in the object's present state.
class InvalidOperationError : public Error {
public:
    using Error::Error;
};

/// Something that has to be there is not.
class NullReferenceError : public Error {
public:
    using Error::Error;
};

class InvalidCastError : public Error {
public:
    using Error::Error;
};

class ObjectDisposedError : public Error {
public:
    using Error::Error;
};

class OperationCanceledError : public Error {
public:
    using Error::Error;
};

/// A text is not in the form that it has to be read in.
class FormatError : public Error {
public:
    using Error::Error;
};

}  // namespace Quenvale
