/*
 * Brings up the analytics service in a routine spread over frames, then reports events and session
 * changes to it. The advertising id must be settled before the service starts, because the start
 * reads it. Focus, pause and quit hooks update the crash metadata, and losing focus or quitting
 * also sends a session event once the start is complete. The public send functions narrow down to
 * `TrySendAnalyticEvent`, which checks the chosen back-ends, and then to
 * `TrySendDDNAAnalyticEvent`, which checks the settings and does the sending. Clocks and ids are
 * static, so the static functions work without an instance.
 */
#include "services/analytics/AnalyticsManager.h"

#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "engine/services/AdvertisingIdentity.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/CrashReporter.h"
#include "engine/time/Clock.h"
#include "services/analytics/AnalyticsDebugMenu.h"

namespace Quenvale::Analytics {
namespace {

const AnalyticsOverrides& Settings() {
    return AnalyticsOverrides::Required();
}

void SetCrashMetadata(const char* key, bool value) {
    Devices::Get<CrashReporter>().SetMetadata(key, value ? "TRUE" : "FALSE");
}

// Visitor for a parameter's value. The `monostate` overload is needed because an unset value has
// nothing to format.
struct ValueText {
    std::string operator()(std::monostate) const { return ""; }
    std::string operator()(const auto& value) const { return fmt::to_string(value); }
};

}  // namespace

void AnalyticsManager::Describe(TypeInfo<AnalyticsManager>& type) {
    type.Extends<MonoSingleton>();
    type.Field("autoInitialise", &AnalyticsManager::autoInitialise);
}

bool AnalyticsManager::Initialise() {
    // The flag is set before any work, so a repeated call neither restarts the routine nor clears
    // the clocks.
    if (std::exchange(initilised, true)) return true;
    // The game launches in focus without being told so.
    AppIsInFocus(true);
    AppIsPaused(false);
    AppIsQuitting(false);
    timeOfSessionOpened = 0;
    totalGamePlayTime = 0;
    // The service may still be starting when this function returns true. `InitialisationComplete`
    // tells when it is done.
    StartRoutine(InitialiseSDKs());
    return MonoSingleton::Initialise();
}

Routine AnalyticsManager::InitialiseSDKs() {
    Log::Info("Initialising Analytics SDKs");
    // Holds back session events until the service has been started.
    initialisationComplete = false;
    Routine retrieval = RetrieveAdvertisingID();
    co_await retrieval;
    InitialiseDeltaDNA();
    initialisationComplete = true;
}

Routine AnalyticsManager::RetrieveAdvertisingID() {
    // Shared, because the answer may come after this routine has been stopped.
    const auto received = std::make_shared<bool>(false);
    const bool supported = Devices::Get<AdvertisingIdentity>().Request([received](const auto& answer) {
        advertisingId = answer.id;
        *received = true;
        // The flag is already set at this point, so a failed request also ends the wait below
        // instead of stalling the start for good.
        if (answer.error.empty()) return;
        Log::Error("Failed to get Advertising ID with the following error. Analytics may suffer.");
        Log::Error(answer.error);
    });
    while (supported && !*received) co_await Wait::NextFrame();

    // Nobody is asked for consent, so it counts as refused and the device's id is not kept.
    hasTrackingConsent = false;
    // Replaces whatever the request stored, so the log line and the debug menu show the default as
    // well.
    advertisingId = DEFAULT_ADVERTISING_ID;
    Log::Info("Received Advertising ID: {}", advertisingId);
    AnalyticsDebugMenu::AdvertisingID = advertisingId;
}

void AnalyticsManager::InitialiseDeltaDNA() {
    AnalyticsConfiguration fallback;
    Ref<AnalyticsConfiguration> configuration = Resources::Load<AnalyticsConfiguration>("ddna_configuration");
    if (!configuration) {
        Log::Error(
            "Failed to find DDNA SDK configuration. Going with a default one, but this will likely not be sending any "
            "valid events.");
        configuration = fallback;
    }

    AnalyticsService& service = Devices::Get<AnalyticsService>();
    const bool development = Settings().IsDebugBuild();
    if (development) service.EnableDebugLogging();
    // Overrides whatever environment the loaded configuration carries. It has to happen before
    // `Start`, which takes the configuration.
    configuration->environment = development ? AnalyticsConfiguration::kDevelopment : AnalyticsConfiguration::kLive;
    AnalyticsDebugMenu::DdnaLive = !development;

    // The default id would be the same on every device, so it counts as no id and the service is
    // started without one.
    const bool hasOwnId = !advertisingId.empty() && advertisingId != DEFAULT_ADVERTISING_ID;
    service.Start(*configuration, hasOwnId ? std::optional(advertisingId) : std::nullopt);
    Log::Info("Delta DNA SDK initialised for {} environment", development ? "Dev" : "Live");
}

void AnalyticsManager::AppIsInFocus(bool value) {
    SetCrashMetadata("application_focused", value);
}

void AnalyticsManager::AppIsPaused(bool value) {
    SetCrashMetadata("application_paused", value);
}

void AnalyticsManager::AppIsQuitting(bool value) {
    SetCrashMetadata("application_quitting", value);
}

void AnalyticsManager::OnFrame() {
    // Summed as a double because small steps get lost in a large float. At 100000 seconds floats
    // lie about 0.0078 apart, so a frame of 0.0167 would count as 0.0156.
    totalGamePlayTime += Clock::FrameTime();
}

void AnalyticsManager::OnFocus(bool focused) {
    AppIsInFocus(focused);
    if (focused) {
        // Only a gain of focus restarts the session clock. Focus gained at 100 and lost at 130
        // reports a length of 30.
        timeOfSessionOpened = static_cast<float>(Clock::RealNow());
    } else {
        SendSessionEvent(Settings().analyticsEventNames.appSessionSuspended);
    }
}

void AnalyticsManager::OnPause(bool paused) {
    // A pause changes only the crash metadata. The suspension event comes from the loss of focus.
    AppIsPaused(paused);
}

void AnalyticsManager::OnQuit() {
    MonoSingleton::OnQuit();
    AppIsQuitting(true);
    SendSessionEvent(Settings().analyticsEventNames.appSessionClosed);
}

void AnalyticsManager::SendSessionEvent(const std::string& name) {
    if (initialisationComplete && Settings().sendAppSessionEvents) SendAnalyticEventWithTotalGamePlayTime(name);
}

std::string AnalyticsManager::UserId() {
    return Devices::Get<AnalyticsService>().UserId();
}

float AnalyticsManager::SessionLengthSinceLastSuspension() {
    // Counts from the last gain of focus and goes on while focus is away. Gained at 100, lost at
    // 130 and quit at 150, the closing event reports 50. Before any focus callback the start is 0,
    // so it counts from launch.
    return static_cast<float>(Clock::RealNow()) - timeOfSessionOpened;
}

bool AnalyticsManager::SendAnalyticEvent(const std::string& name, AnalyticsServices services) {
    return SendAnalyticEvent(name, AnalyticsParameters(), services);
}

bool AnalyticsManager::SendAnalyticEvent(const std::string& name, const std::string& parameter, AnalyticsValue value,
                                         AnalyticsServices services) {
    return SendAnalyticEvent(name, {{parameter, std::move(value)}}, services);
}

bool AnalyticsManager::SendAnalyticEvent(const std::string& name, const AnalyticsParameters& parameters,
                                         AnalyticsServices services) {
    return TrySendAnalyticEvent(name, parameters, {}, services);
}

// `parameters` is taken by value, so adding the two times leaves the caller's set unchanged.
bool AnalyticsManager::SendAnalyticEventWithTotalGamePlayTime(const std::string& name, AnalyticsParameters parameters) {
    const AnalyticsParamsNames& names = Settings().analyticsParamsNames;
    parameters.Set(names.sessionLength, SessionLengthSinceLastSuspension());
    parameters.Set(names.totalGamePlayTime, TotalGamePlayTime());
    return SendAnalyticEvent(name, parameters, AnalyticsServices::All);
}

bool AnalyticsManager::SendAnalyticEventWithTotalGamePlayTime(const std::string& name, const std::string& parameter,
                                                              AnalyticsValue value) {
    return SendAnalyticEventWithTotalGamePlayTime(name, {{parameter, std::move(value)}});
}

bool AnalyticsManager::TrySendAnalyticEvent(const std::string& name, const AnalyticsParameters& parameters,
                                            std::string_view /*importantParam*/, AnalyticsServices services) {
    // Without the `AnalyticsSdk` bit nothing is tried and the answer is true. `GameMetrics` is 4,
    // which lacks bit 2, while `All` contains it.
    return !HasFlag(services, AnalyticsServices::AnalyticsSdk) || TrySendDDNAAnalyticEvent(name, parameters);
}

bool AnalyticsManager::TrySendDDNAAnalyticEvent(const std::string& name, const AnalyticsParameters& parameters) {
    // A blank name is dropped here without a log line and answers true, just like an event that
    // the settings hold back.
    if (!Settings().CanSendDDNAAnalyticsEvents() || Strings::IsBlank(name)) return true;

    bool sent = false;
    try {
        // `Record` may give back nothing to call, which leaves `sent` false. The flag is set only
        // after `send` returns, so an exception from it counts as a failure too.
        if (const auto send = Devices::Get<AnalyticsService>().Record({name, parameters})) {
            send();
            sent = true;
        }
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }

    // Outside debug builds the outcome is told only by the return value, though an exception has
    // been logged above in any build.
    if (!Settings().IsDebugBuild()) return sent;
    if (sent) {
        Log::Info("AnalyticsManager@ Successfully uploaded analytics event [{}] to DeltaDNA\n{}", name,
                  ParametersToString(parameters));
    } else {
        Log::Info("AnalyticsManager@ Failed to upload analytics event [{}] to DeltaDNA. See console for errors", name);
    }
    return sent;
}

std::string AnalyticsManager::ParametersToString(const AnalyticsParameters& parameters) {
    std::string text;
    for (const auto& [name, value] : parameters.Entries()) {
        text += fmt::format("{0}: {1}\n", name, std::visit(ValueText(), value));
    }
    return text.empty() ? "<No Parameters>" : text;
}

bool AnalyticsManager::PerformAnalyticsEventNameErrorChecking(const std::string& name, std::string& corrected) {
    if (name.empty()) {
        corrected.clear();
        Log::Error(
            "Trying to send an Analytic Event. But the Analytic Event Name was passed in as an empty string. Unable to "
            "proceed.");
        return false;
    }
    // A copy, since the caller may pass one text as both.
    const std::string original = name;  // NOLINT(performance-unnecessary-copy-initialization)
    // The empty name has to be turned away first, since `substr(1)` throws on it. For a single
    // letter it gives an empty rest. "LevelStart" becomes "levelStart" and answers false, although
    // `corrected` can then be used. A name starting with a digit is unchanged and passes.
    corrected = Strings::ToLower(original.substr(0, 1)) + original.substr(1);
    if (corrected == original) return true;

    Log::Error(
        "The first letter of Analytic Event Name [{}] starts with an upper case letter. it must be sent with a lower "
        "case starting letter. I'm fixing this up for you automatically => [{}].",
        original, corrected);
    return false;
}

}  // namespace Quenvale::Analytics
