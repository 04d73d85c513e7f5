#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/services/AnalyticsParameters.h"

/// Turns each of the game's event payloads into one analytics event. It listens only once the analytics service has
/// started, so what is fired before then is lost.
class AnalyticsController : public Component {
public:
    /// Sends the default parameters followed by the given ones.
    static void LogEvent(const std::string& name, const AnalyticsParameters& parameters);
    static void AddDefaultParameters(AnalyticsParameters& parameters);

    /// There is no tracking prompt on this platform, so it has already completed with true.
    static Task<bool> PollIOSTrackingContent();

private:
    void OnStart() override { Initialise(); }

    Task<> Initialise();
    static void RegisterGameplayAnalyticsListeners();
};
