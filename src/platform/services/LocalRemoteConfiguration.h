#pragma once

#include <optional>

#include "engine/services/RemoteConfiguration.h"

/// Stands in for the remote configuration. A fetch reads `remote-config.json` in the data folder, an object of
/// booleans such as `{"sentry": true}`; activated values are kept beside it in `remote-config.active.json`.
class LocalRemoteConfiguration : public RemoteConfiguration {
public:
    explicit LocalRemoteConfiguration(std::string dataFolder) : dataFolder(std::move(dataFolder)) {}

    Task<std::string> RequestInstanceId() override;
    Task<> SetDefaults(std::map<std::string, bool> values) override;
    Task<> Fetch(int cacheSeconds) override;
    const FetchInfo& LastFetch() const override { return lastFetch; }
    Task<> Activate() override;
    bool GetBool(const std::string& name) override;

private:
    using Switches = std::map<std::string, bool>;

    std::string ActivePath() const { return dataFolder + "/remote-config.active.json"; }
    const Switches& Active();

    std::string dataFolder;
    Switches defaults;
    std::optional<Switches> fetched;
    /// Read at first use.
    std::optional<Switches> active;
    FetchInfo lastFetch;
};
