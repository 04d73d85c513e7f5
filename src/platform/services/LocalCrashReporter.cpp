/*
 * Leaves a text report for errors that escape to the log and for fatal signals. Start prepares the
 * path and heading, then registers the signal handler and the log's observer. Both routes end in
 * WriteReport: after an escaped error PrepareReport readies the next report, while after a fatal
 * signal the handler raises the signal again for the action that was installed before. The handler
 * is a plain function and reaches the reporter through startedReporter.
 */
#include "platform/services/LocalCrashReporter.h"

#include <execinfo.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <csignal>

#include "engine/base/Log.h"

namespace {

struct FatalSignal {
    int number;
    std::string_view description;
    struct sigaction previous = {};
};

FatalSignal fatalSignals[] = {{SIGSEGV, "fatal signal SIGSEGV"},
                              {SIGBUS, "fatal signal SIGBUS"},
                              {SIGFPE, "fatal signal SIGFPE"},
                              {SIGILL, "fatal signal SIGILL"},
                              {SIGABRT, "fatal signal SIGABRT"}};

const LocalCrashReporter* startedReporter = nullptr;

constexpr int kMostStackFrames = 64;

void CatchFatalSignals(void (*handler)(int)) {
    // The handler gets a stack of its own, as the fault may be that the usual one has run out.
    static char handlerStack[64 * 1024];
    const stack_t stack{.ss_sp = handlerStack, .ss_flags = 0, .ss_size = sizeof handlerStack};
    stack_t present{};
    if (sigaltstack(nullptr, &present) == 0 && (present.ss_flags & SS_DISABLE)) sigaltstack(&stack, nullptr);

    // The first stack trace loads a library, which must not happen in the handler.
    void* frame = nullptr;
    backtrace(&frame, 1);

    struct sigaction action = {};
    action.sa_handler = handler;
    action.sa_flags = SA_ONSTACK;
    for (FatalSignal& signal : fatalSignals) sigaction(signal.number, &action, &signal.previous);
}

void ReleaseFatalSignals() {
    for (const FatalSignal& signal : fatalSignals) sigaction(signal.number, &signal.previous, nullptr);
}

}  // namespace

LocalCrashReporter::~LocalCrashReporter() {
    if (!options) return;
    // The signals are released before the pointer is cleared, as the handler follows that pointer
    // without a check.
    ReleaseFatalSignals();
    startedReporter = nullptr;
    Log::SetEscapeObserver({});
}

void LocalCrashReporter::Start(const Options& given) {
    if (options) return;
    options = given;
    // The path and heading must be ready and the pointer set before the handlers go in, since a
    // signal can come at once.
    PrepareReport();
    startedReporter = this;
    CatchFatalSignals(OnFatalSignal);
    Log::SetEscapeObserver([this](std::string_view error) { OnEscapedError(error); });
}

void LocalCrashReporter::SetMetadata(const std::string& key, const std::string& value) {
    metadata[key] = value;
    // Before the start there are no options for the heading, so the values wait in the map until
    // Start builds it.
    if (options) PrepareReport();
}

void LocalCrashReporter::OnFatalSignal(int number) {
    // Released first, so that a fault while writing goes to the earlier action instead of back
    // here.
    ReleaseFatalSignals();
    for (const FatalSignal& signal : fatalSignals) {
        if (signal.number == number) startedReporter->WriteReport(signal.description, true);
    }
    // The signal is blocked while its handler runs, so the raised one is delivered to the earlier
    // action when this returns.
    raise(number);
}

void LocalCrashReporter::OnEscapedError(std::string_view error) {
    if (options->debounce && !reportedErrors.emplace(error).second) return;
    WriteReport(error, false);
    if (options->debug) Log::Info("Left a crash report in {}", reportPath);
    PrepareReport();
}

void LocalCrashReporter::PrepareReport() {
    const auto pathOf = [this](int number) { return fmt::format("{}/crash-{}.txt", dataFolder, number); };
    while (access(pathOf(reportNumber).c_str(), F_OK) == 0) ++reportNumber;
    // With crash-1.txt and crash-2.txt in the folder, the path becomes crash-3.txt.
    reportPath = pathOf(reportNumber);

    heading = fmt::format("release: {}\nenvironment: {}\n", options->release, options->environment);
    for (const auto& [key, value] : metadata) heading += fmt::format("{}: {}\n", key, value);
}

void LocalCrashReporter::WriteReport(std::string_view error, bool withStack) const {
    const int file = open(reportPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return;
    for (const std::string_view text : {std::string_view(heading), {"error: "}, error, {"\n"}}) {
        if (write(file, text.data(), text.size()) < 0) break;
    }
    if (withStack) {
        void* frames[kMostStackFrames];
        // This writes straight to the descriptor, where backtrace_symbols would allocate.
        backtrace_symbols_fd(frames, backtrace(frames, kMostStackFrames), file);
    }
    close(file);
}
