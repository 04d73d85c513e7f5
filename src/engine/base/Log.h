#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

#include "engine/base/Undo.h"

class Object;

/// The log, on standard error unless a sink is set. Each level takes a format with its arguments, or a text as it
/// stands, and optionally first the object that the line is about. A line of ordinary length allocates nothing.
namespace Log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view line)>;

void Write(Level level, std::string_view text, const Object* context = nullptr);
void WriteFormatted(Level level, fmt::string_view format, fmt::format_args args, const Object* context);

template <Level level>
struct Writer {
    void operator()(std::string_view text) const { Write(level, text); }
    void operator()(const Object& context, std::string_view text) const { Write(level, text, &context); }

    template <class First, class... Rest>
    void operator()(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) const {
        WriteFormatted(level, format, fmt::make_format_args(first, rest...), nullptr);
    }

    template <class First, class... Rest>
    void operator()(const Object& context, fmt::format_string<First, Rest...> format, First&& first,
                    Rest&&... rest) const {
        WriteFormatted(level, format, fmt::make_format_args(first, rest...), &context);
    }
};

inline constexpr Writer<Level::Info> Info;
inline constexpr Writer<Level::Warning> Warning;
inline constexpr Writer<Level::Error> Error;

/// Sends lines to `sink` instead of standard error; an empty sink puts that back.
void SetSink(Sink sink);

/// Logs and counts an error that nobody caught, and tells the observer.
void ReportEscaped(const std::exception& error, const Object* context);
int EscapedCount();
/// Forgets the errors counted, as a fresh process has it.
void ResetEscapedCount();
void SetEscapeObserver(std::function<void(std::string_view message)> observer);

/// Runs `action` as a step of the frame loop, so that an error in it takes back what it stored, is reported and goes no
/// further.
template <class Action>
void Guard(const Object* context, Action&& action) {
    const Undo::Step step;
    try {
        action();
    } catch (const std::exception& error) {
        step.RollBack();
        ReportEscaped(error, context);
    }
}

}  // namespace Log
