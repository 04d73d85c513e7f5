#pragma once

#include <string>

#include "core/Quenvale/Management/FeatureAttributes.h"
#include "core/Quenvale/Singleton/MonoSingleton.h"
#include "engine/services/AnalyticsParameters.h"
#include "services/analytics/AnalyticsOverrides.h"

namespace Quenvale::Analytics {

/// Starts the analytics service, keeps the session clocks, reports when a session is suspended or closed, and sends
/// events. A send answers false only when it was tried and failed; one that the settings hold back answers true.
class AnalyticsManager : public Singleton::MonoSingleton<AnalyticsManager> {
public:
    static constexpr const char* DEFAULT_ADVERTISING_ID = "00000000-0000-0000-0000-000000000000";

    /// The library's build-time features. This build has only its one back-end.
    enum class AnalyticsFeatures { AnalyticsSdk };
    static constexpr Management::FeatureDefineOptionsAttribute kFeatureOptions{
        "What the analytics library is built with", "Analytics"};
    static constexpr Management::FeatureSymbolDefinitionAttribute kFeatureSymbols[] = {
        {"QV_ANALYTICS_SDK", "Send events to the analytics service", "AnalyticsSdk"}};

    static void Describe(TypeInfo<AnalyticsManager>& type);

    static bool SendAnalyticEvent(const std::string& name, AnalyticsServices services);
    static bool SendAnalyticEvent(const std::string& name, const std::string& parameter, AnalyticsValue value,
                                  AnalyticsServices services);
    static bool SendAnalyticEvent(const std::string& name, const AnalyticsParameters& parameters,
                                  AnalyticsServices services);

    /// Adds the session's length and the total play time, in place of any parameters of those names.
    static bool SendAnalyticEventWithTotalGamePlayTime(const std::string& name, AnalyticsParameters parameters = {});
    static bool SendAnalyticEventWithTotalGamePlayTime(const std::string& name, const std::string& parameter,
                                                       AnalyticsValue value);

    /// False, with an error line, for an empty name and for one that starts with a capital, which `corrected` lowers.
    static bool PerformAnalyticsEventNameErrorChecking(const std::string& name, std::string& corrected);

    /// All zeros while tracking is not allowed, which in this build is always.
    static const std::string& AdvertisingID() { return advertisingId; }
    static bool HasTrackingConsent() { return hasTrackingConsent; }
    static std::string UserId();
    /// The analytics service has been started.
    static bool InitialisationComplete() { return initialisationComplete; }

    /// Real seconds from launch to the last gain of focus.
    static float TimeOfSessionOpened() { return timeOfSessionOpened; }
    static float SessionLengthSinceLastSuspension();
    /// Seconds of frames run since the initialisation.
    static float TotalGamePlayTime() { return static_cast<float>(totalGamePlayTime); }

    /// Not started, no identifier and no time counted, as a fresh process has it.
    static void ResetStaticFields() {
        advertisingId = DEFAULT_ADVERTISING_ID;
        timeOfSessionOpened = 0;
        totalGamePlayTime = 0;
        hasTrackingConsent = initialisationComplete = false;
    }

    bool AutoInitialise() const override { return autoInitialise; }
    /// Unlike the base's, it answers true when it has run before.
    bool Initialise() override;

private:
    void OnFrame() override;
    void OnFocus(bool focused) override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    // These go with any crash report.
    static void AppIsInFocus(bool value);
    static void AppIsPaused(bool value);
    static void AppIsQuitting(bool value);

    static Routine InitialiseSDKs();
    static Routine RetrieveAdvertisingID();
    static void InitialiseDeltaDNA();

    static void SendSessionEvent(const std::string& name);
    /// `importantParam` is for back-ends that take a single value, of which none is built.
    static bool TrySendAnalyticEvent(const std::string& name, const AnalyticsParameters& parameters,
                                     std::string_view importantParam, AnalyticsServices services);
    static bool TrySendDDNAAnalyticEvent(const std::string& name, const AnalyticsParameters& parameters);
    static std::string ParametersToString(const AnalyticsParameters& parameters);

    static inline std::string advertisingId = DEFAULT_ADVERTISING_ID;
    static inline float timeOfSessionOpened = 0;
    static inline double totalGamePlayTime = 0;
    static inline bool hasTrackingConsent = false;
    static inline bool initialisationComplete = false;

    bool initilised = false;
    bool autoInitialise = true;
};

}  // namespace Quenvale::Analytics
