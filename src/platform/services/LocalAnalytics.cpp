/*
 * Writes each recorded event to the event file once Start has run, and adds a gameRunning event
 * from BeginFrame at intervals of at least a minute.
 */
#include "platform/services/LocalAnalytics.h"

#include "engine/base/Log.h"
#include "engine/time/Clock.h"
#include "platform/services/LocalId.h"

namespace {

constexpr double kGameRunningSeconds = 60;

}  // namespace

void LocalAnalytics::Start(const AnalyticsConfiguration& configuration, std::optional<std::string> givenUserId) {
    userId = givenUserId ? *givenUserId : LocalId(dataFolder, "analytics");
    started = true;
    // The first gameRunning event comes a full interval after the start, not in the next frame.
    lastGameRunningEvent = Clock::RealNow();
    const bool live = configuration.environment == AnalyticsConfiguration::kLive;
    if (debugLogging) Log::Info("Local analytics started in the {} environment", live ? "live" : "development");
}

AnalyticsService::SendAction LocalAnalytics::Record(const GameEvent& event) {
    // An empty action means that nothing was recorded. A written event gets one that does nothing,
    // as no sending remains.
    if (!started || !file.Append(event.name, event.parameters)) return {};
    return [] {};
}

void LocalAnalytics::BeginFrame() {
    if (!started || !gameRunningEvent || Clock::RealNow() < lastGameRunningEvent + kGameRunningSeconds) return;
    lastGameRunningEvent = Clock::RealNow();
    Record({"gameRunning"});
}
