#pragma once

#include "engine/services/AnalyticsService.h"
#include "platform/services/EventFile.h"

/// Stands in for the analytics service: each event goes into the event file as it is recorded.
class LocalAnalytics : public AnalyticsService {
public:
    explicit LocalAnalytics(const std::string& dataFolder) : dataFolder(dataFolder), file(dataFolder) {}

    void EnableDebugLogging() override { debugLogging = true; }
    void Start(const AnalyticsConfiguration& configuration, std::optional<std::string> givenUserId) override;
    bool HasStarted() const override { return started; }
    std::string UserId() const override { return userId; }
    std::string ClientVersion() const override { return "Local analytics 1.0"; }
    void SetGameRunningEvent(bool enabled) override { gameRunningEvent = enabled; }
    SendAction Record(const GameEvent& event) override;

    void BeginFrame() override;

private:
    std::string dataFolder;
    EventFile file;
    std::string userId;
    bool started = false;
    bool debugLogging = false;
    bool gameRunningEvent = true;
    /// In real seconds since launch.
    double lastGameRunningEvent = 0;
};
