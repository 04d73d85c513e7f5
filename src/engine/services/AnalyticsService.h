#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/device/Device.h"
#include "engine/scene/Asset.h"
#include "engine/services/AnalyticsParameters.h"

/// Where and as whom the analytics service reports. A settings asset.
struct AnalyticsConfiguration : Asset {
    static constexpr int kDevelopment = 0;
    static constexpr int kLive = 1;

    static void Describe(TypeInfo<AnalyticsConfiguration>& type);

    int environment = kDevelopment;
    std::string developmentKey;
    std::string liveKey;
    std::string collectUrl;
};

/// The service that collects the game's events.
class AnalyticsService : public Device {
public:
    struct GameEvent {
        std::string name;
        AnalyticsParameters parameters = {};
    };

    /// Sends what has been recorded without waiting for the service to get round to it.
    using SendAction = std::function<void()>;

    virtual void EnableDebugLogging() = 0;
    /// Without a user id the service picks its own.
    virtual void Start(const AnalyticsConfiguration& configuration, std::optional<std::string> userId) = 0;
    virtual bool HasStarted() const = 0;
    virtual std::string UserId() const = 0;
    virtual std::string ClientVersion() const = 0;

    /// Whether the service sends an event of its own once a minute while the game runs. It does until told otherwise.
    virtual void SetGameRunningEvent(bool enabled) = 0;

    /// Empty when the event is refused, as before the start.
    virtual SendAction Record(const GameEvent& event) = 0;
};
