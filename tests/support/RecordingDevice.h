#pragma once

#include <utility>
#include <vector>

#include "engine/preferences/PreferenceDevice.h"

/// A preference store in memory that starts from the values it is given and keeps every transaction it is handed.
struct RecordingDevice : PreferenceDevice {
    explicit RecordingDevice(PreferenceValues loaded = {}) : loaded(std::move(loaded)) {}

    PreferenceValues Load() override { return loaded; }
    bool Store(const PreferenceChanges& changes) override {
        transactions.push_back(changes);
        return works;
    }

    PreferenceValues loaded;
    std::vector<PreferenceChanges> transactions;
    /// Whether a transaction is reported as stored.
    bool works = true;
};
