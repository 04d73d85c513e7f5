#pragma once

#include <map>
#include <optional>
#include <set>
#include <string_view>

#include "engine/services/CrashReporter.h"

/// Stands in for the crash-reporting service: each report is a text file `crash-N.txt` in the data folder.
class LocalCrashReporter : public CrashReporter {
public:
    explicit LocalCrashReporter(std::string dataFolder) : dataFolder(std::move(dataFolder)) {}
    ~LocalCrashReporter() override;

    void Start(const Options& given) override;
    void SetMetadata(const std::string& key, const std::string& value) override;

private:
    static void OnFatalSignal(int signal);
    void OnEscapedError(std::string_view error);

    /// Works out the next report's path and heading ahead of need, since a signal handler may not allocate.
    void PrepareReport();
    /// Safe in a signal handler.
    void WriteReport(std::string_view error, bool withStack) const;

    std::string dataFolder;
    /// Set by the start.
    std::optional<Options> options;
    std::map<std::string, std::string> metadata;
    std::set<std::string, std::less<>> reportedErrors;
    int reportNumber = 1;
    std::string reportPath;
    std::string heading;
};
