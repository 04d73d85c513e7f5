#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/device/Device.h"

/// The service that tells which campaign, if any, led to this installation.
class Attribution : public Device {
public:
    enum class Environment { Sandbox, Production };

    struct Session {
        std::string adId;
    };

    /// What the installation cost the campaign.
    struct Record {
        std::optional<double> costAmount;
        std::string costCurrency;
        std::string costType;
    };

    struct Configuration {
        std::string appToken;
        Environment environment = Environment::Sandbox;
        bool verboseLogging = false;
        /// The name under which the service files the three handlers.
        std::string callbackReceiver;
        /// These two are called on the service's own thread.
        std::function<void(const Session&)> onSessionSuccess, onSessionFailure;
        /// Called on the main thread.
        std::function<void(const Record&)> onAttributionChanged;
    };

    virtual void Start(Configuration configuration) = 0;

    /// The service's id for this installation; empty until a session has been attempted.
    virtual std::string AdId() const = 0;
};
