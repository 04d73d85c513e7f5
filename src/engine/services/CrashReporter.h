#pragma once

#include <string>

#include "engine/device/Device.h"

/// Once started, reports every error that escapes to the frame loop and every fatal signal.
class CrashReporter : public Device {
public:
    struct Options {
        /// Where reports go. It holds a key, so it is never logged or put in a report.
        std::string address;
        /// Log what the reporter itself does.
        bool debug = false;
        /// Report an error that keeps repeating only once.
        bool debounce = false;
        std::string environment;
        std::string release;
    };

    virtual void Start(const Options& options) = 0;

    /// A value that goes with every later report. It may be set before the start.
    virtual void SetMetadata(const std::string& key, const std::string& value) = 0;
};
