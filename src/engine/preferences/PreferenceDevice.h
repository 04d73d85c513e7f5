#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/device/Device.h"

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

/// What was written since the last stored commit.
struct PreferenceChanges {
    /// Every stored key goes before `values` are applied.
    bool deleteAll = false;
    /// A key without a value is deleted.
    std::map<std::string, std::optional<PreferenceValue>, std::less<>> values;
};

/// Where the preference store lives between launches.
class PreferenceDevice : public Device {
public:
    /// Everything that is stored; nothing when it cannot be read.
    virtual PreferenceValues Load() = 0;

    /// Stores all of the changes, or logs why not, stores none and returns false.
    virtual bool Store(const PreferenceChanges& changes) = 0;
};
