#pragma once

#include "engine/async/Task.h"
#include "engine/services/Attribution.h"

/// Stands in for the attribution service. Its session succeeds while the device is online, and the first one that does
/// attributes the installation to no campaign.
class LocalAttribution : public Attribution {
public:
    explicit LocalAttribution(std::string dataFolder) : dataFolder(std::move(dataFolder)) {}

    void Start(Configuration given) override;
    std::string AdId() const override { return adId; }

private:
    Task<> OpenSession();
    void AttributeOnce();

    std::string dataFolder;
    Configuration configuration;
    std::string adId;
};
