/*
 * Formats each line in a local buffer, adds the context's text and hands the result to the sink,
 * or to standard error when none is set. Escaped errors are counted, take the same path, and then
 * reach the observer.
 */
#include "engine/base/Log.h"

#include <fmt/format.h>

#include <cstdio>

#include "engine/base/Object.h"

namespace Log {
namespace {

Sink currentSink;
std::function<void(std::string_view)> escapeObserver;
int escaped = 0;

}  // namespace

void Write(Level level, std::string_view text, const Object* context) {
    // Passing the text as an argument keeps braces in it from being read as a format.
    WriteFormatted(level, "{}", fmt::make_format_args(text), context);
}

void WriteFormatted(Level level, fmt::string_view format, fmt::format_args args, const Object* context) {
    fmt::memory_buffer line;
    fmt::vformat_to(std::back_inserter(line), format, args);
    if (context) fmt::format_to(std::back_inserter(line), " [{}]", context->ToString());
    // The view points into the local buffer, so a sink that keeps the line must copy it.
    if (currentSink) return currentSink(level, {line.data(), line.size()});

    const char* label = level == Level::Error ? "error: " : (level == Level::Warning ? "warning: " : "");
    std::fprintf(stderr, "%s%.*s\n", label, static_cast<int>(line.size()), line.data());
}

void SetSink(Sink sink) {
    currentSink = std::move(sink);
}

void ReportEscaped(const std::exception& error, const Object* context) {
    ++escaped;
    Write(Level::Error, error.what(), context);
    if (escapeObserver) escapeObserver(error.what());
}

int EscapedCount() {
    return escaped;
}

void ResetEscapedCount() {
    escaped = 0;
}

void SetEscapeObserver(std::function<void(std::string_view)> observer) {
    escapeObserver = std::move(observer);
}

}  // namespace Log
