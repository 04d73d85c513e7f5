#pragma once

#include <string>

#include "engine/scene/Asset.h"

/// The keys and addresses with which a deployment reaches its outside services. None of them is ever logged.
struct ServiceKeys : Asset {
    static void Describe(TypeInfo<ServiceKeys>& type);

    /// settings/ServiceKeys.json. Raises an error when there is no such file.
    static const ServiceKeys& Get();

    std::string mediationKey;
    /// The crash-report service's address.
    std::string SentryDSNKey;
    std::string adjustAppToken;
    /// The address of the ad-value server, without a closing slash.
    std::string adValueServer;
};
