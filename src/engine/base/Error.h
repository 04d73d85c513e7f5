#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>

/// A fault that the code at hand cannot mend. The frame loop logs one that escapes and goes on.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}

    template <class First, class... Rest>
    Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
        : std::runtime_error(fmt::vformat(format, fmt::make_format_args(first, rest...))) {}
};

/// A caller passed something unusable; the message names the parameter.
class ArgumentError : public Error {
public:
    using Error::Error;
};

/// A content file or a stored text cannot be read; the message says where.
class ContentError : public Error {
public:
    using Error::Error;
};
