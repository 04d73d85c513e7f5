#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

/// The value of an event's parameter; `std::monostate` when it is missing.
using AnalyticsValue = std::variant<std::monostate, int, float, double, std::string>;

/// An event's parameters by name, in the order they were first set.
class AnalyticsParameters {
public:
    using Entry = std::pair<std::string, AnalyticsValue>;

    AnalyticsParameters() = default;
    AnalyticsParameters(std::initializer_list<Entry> list) {
        for (const auto& [name, value] : list) Set(name, value);
    }

    /// A name that is set again keeps its place and takes the new value.
    void Set(std::string_view name, AnalyticsValue value) {
        for (Entry& entry : entries) {
            if (entry.first != name) continue;
            entry.second = std::move(value);
            return;
        }
        entries.emplace_back(name, std::move(value));
    }

    const std::vector<Entry>& Entries() const { return entries; }

private:
    std::vector<Entry> entries;
};
