#pragma once

#include <string>

#include "core/Quenvale/Singleton/ScriptableSingleton.h"

namespace Quenvale::Analytics {

/// The back-ends that one send goes to. Only `AnalyticsSdk` is built; the other bits do nothing.
enum class AnalyticsServices {
    None = 0,
    EngineAnalytics = 1,
    AnalyticsSdk = 2,
    GameMetrics = 4,
    PlatformAnalytics = 8,
    SocialAnalytics = 16,
    All = 0x7fffffff,
};

struct AnalyticsEventNames {
    static void Describe(TypeInfo<AnalyticsEventNames>& type);

    std::string appSessionSuspended = "appSessionSuspended";
    std::string appSessionClosed = "appSessionClosed";
    std::string adEvent = "adEvent";
};

struct AnalyticsParamsNames {
    static void Describe(TypeInfo<AnalyticsParamsNames>& type);

    std::string sessionLength = "sessionLength";
    std::string totalGamePlayTime = "totalGamePlayTime";
    std::string adEvent = "adEvent";
    std::string adType = "adType";
    std::string adPlacement = "adPlacement";
};

/// The analytics library's settings.
class AnalyticsOverrides : public Singleton::ScriptableSingleton<AnalyticsOverrides> {
public:
    /// The back-ends that are switched on, by the same bits.
    using AnalyticsSystems = AnalyticsServices;

    static constexpr Singleton::ScriptableSingletonAttribute kDescriptor{
        .ResourcesPath = "Quenvale/Analytics/AnalyticsOverrides", .CreateDefaultAsset = true, .DuplicateAsset = true};

    static void Describe(TypeInfo<AnalyticsOverrides>& type);

    /// Forced, or a debug build, or an installation that did not come from the store.
    bool IsDebugBuild() const;

    bool CanSendAnalyticsEvents() const { return sendAnalyticsEvents; }
    bool CanSendEngineAnalyticsEvents() const { return CanSend(AnalyticsSystems::EngineAnalytics) && !IsDebugBuild(); }
    bool CanSendDDNAAnalyticsEvents() const { return CanSend(AnalyticsSystems::AnalyticsSdk); }
    bool CanSendGameAnalyticsEvents() const { return CanSend(AnalyticsSystems::GameMetrics); }
    bool CanSendFirebaseAnalyticsEvents() const { return CanSend(AnalyticsSystems::PlatformAnalytics); }
    bool CanSendFacebookAnalyticsEvents() const { return CanSend(AnalyticsSystems::SocialAnalytics); }

    bool sendAnalyticsEvents = true;
    bool forceDebugBuild = false;
    AnalyticsSystems enabledSystems = AnalyticsSystems::All;
    /// In seconds. This build has no dynamic diagnostics.
    float diagnosticRefreshInterval = 60;
    AnalyticsEventNames analyticsEventNames;
    AnalyticsParamsNames analyticsParamsNames;
    bool sendAppSessionEvents = true;

private:
    bool CanSend(AnalyticsSystems system) const { return sendAnalyticsEvents && HasFlag(enabledSystems, system); }
};

}  // namespace Quenvale::Analytics
