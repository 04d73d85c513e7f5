#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class AnalyticsParameters;

/// `analytics.jsonl` in the data folder: one line of JSON an event. When it is full it becomes `analytics.1.jsonl`,
/// replacing the one before.
class EventFile {
public:
    static constexpr std::uintmax_t kMostBytes = 1'000'000;

    explicit EventFile(const std::string& dataFolder)
        : path(dataFolder + "/analytics.jsonl"), rotatedPath(dataFolder + "/analytics.1.jsonl") {}

    /// Logs and answers false when the file cannot be written.
    bool Append(std::string_view name, const AnalyticsParameters& parameters) const;

private:
    std::string path;
    std::string rotatedPath;
};
