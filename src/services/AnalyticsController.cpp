/*
 * Turns game events into analytics events. Initialise starts the analytics manager, waits until it
 * and the analytics service are ready, and then registers the listeners. Each listener maps the
 * fields of one event type to named parameters and hands them to LogEvent, which adds the default
 * parameters and sends the result. Currency, ad, tutorial and game load events all take this path.
 */
#include "services/AnalyticsController.h"

#include "core/Quenvale/Events/EventManager.h"
#include "engine/async/Tasks.h"
#include "engine/services/AnalyticsService.h"
#include "engine/time/Clock.h"
#include "services/AnalyticsNames.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/events/GameEvents.h"

using Quenvale::Analytics::AnalyticsManager;
using Quenvale::Events::EventManager;
using Quenvale::Events::Sender;

namespace {

using namespace AnalyticsParameterNames;

void OnSoftCurrency(Sender, const SoftCurrencyEvent& event) {
    AnalyticsController::LogEvent(AnalyticsEventNames::SoftCurrencyEvent,
                                  {{ScType, event.SoftCurrencyType},
                                   {ScMode, event.SoftCurrencyMode},
                                   {ScAmount, event.SoftCurrencyAmount},
                                   {ScSourceType, event.SoftCurrencySourceType},
                                   {ScSourceSpecific, event.SoftCurrencySourceSpecific}});
}

void OnHardCurrency(Sender, const HardCurrencyEvent& event) {
    AnalyticsController::LogEvent(AnalyticsEventNames::HardCurrencyEvent,
                                  {{HcType, event.HardCurrencyType},
                                   {HcMode, event.HardCurrencyMode},
                                   {HcAmount, event.HardCurrencyAmount},
                                   {HcSourceType, event.HardCurrencySourceType},
                                   {HcSourceSpecific, event.HardCurrencySourceSpecific}});
}

// The events that AdController fires through its Report helper arrive here.
void OnAd(Sender, const AdEvent& event) {
    AnalyticsController::LogEvent(
        AnalyticsEventNames::AdEvent,
        {{AdName, event.AdName}, {AdStatus, event.AdStatus}, {AnalyticsParameterNames::AdType, event.AdType()}});
}

void OnTutorial(Sender, const FTUEEvent& event) {
    AnalyticsController::LogEvent(AnalyticsEventNames::FtueEvent,
                                  {{FtueID, event.FTUEID}, {FtueName, event.FTUEName}, {FtueStatus, event.FTUEStatus}});
}

// Both this controller and AdController fire a GameLoadEvent when their start-up is done, with the
// clock's reading at that moment as the time.
void OnGameLoad(Sender, const GameLoadEvent& event) {
    AnalyticsController::LogEvent(AnalyticsEventNames::GameLoadEvent, {{GameLoadName, event.GameLoadName},
                                                                       {GameLoadStatus, event.GameLoadStatus},
                                                                       {GameLoadTime, event.GameLoadTime}});
}

void SetDefaults(AnalyticsParameters& parameters, const std::string& deviceId) {
    parameters.Set(Default_BuildVersion, "TODO");
    parameters.Set(Default_DeviceSpecifcID, deviceId);
    parameters.Set(Default_IsDeveloper, 0);
}

}  // namespace

Task<> AnalyticsController::Initialise() {
    // Made before the wait, so the event fired at the end does not have to go back to `this`.
    const Sender sender = this;
    Ref<AnalyticsManager>(AnalyticsManager::Instance())->Initialise();
    // Find is used because the service may not exist yet while this is polled; Get is left until
    // the wait is over. No time limit is given here, and the listeners are not registered until
    // all three conditions hold.
    const Task<> started = Tasks::Until([] {
        const AnalyticsService* service = Devices::Find<AnalyticsService>();
        return AnalyticsManager::InitialisationComplete() && service && service->HasStarted();
    });
    co_await started;

    AnalyticsService& service = Devices::Get<AnalyticsService>();
    Log::Info("DDNA User Id: {}", service.UserId());
    service.SetGameRunningEvent(false);
    // Must come before the event below, so that this controller's own GameLoadEvent is heard by
    // OnGameLoad and logged too.
    RegisterGameplayAnalyticsListeners();
    EventManager::Fire(sender, GameLoadEvent{"AnalyticsController", "COMPLETED", static_cast<float>(Clock::RealNow())});
}

// The listeners are plain functions that hold no object, so they do not depend on a controller
// staying alive.
void AnalyticsController::RegisterGameplayAnalyticsListeners() {
    EventManager::Listen<SoftCurrencyEvent>(OnSoftCurrency);
    EventManager::Listen<HardCurrencyEvent>(OnHardCurrency);
    EventManager::Listen<AdEvent>(OnAd);
    EventManager::Listen<FTUEEvent>(OnTutorial);
    EventManager::Listen<GameLoadEvent>(OnGameLoad);
}

void AnalyticsController::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    AnalyticsParameters all;
    // Defaults go in first, so under a key that both use the event's own value is the one set
    // last.
    AddDefaultParameters(all);
    for (const auto& [key, value] : parameters.Entries()) all.Set(key, value);
    AnalyticsManager::SendAnalyticEvent(name, all, Quenvale::Analytics::AnalyticsServices::All);
}

void AnalyticsController::AddDefaultParameters(AnalyticsParameters& parameters) {
    try {
        SetDefaults(parameters, AnalyticsManager::AdvertisingID());
    } catch (const std::exception& error) {
        Log::Info("Failed to add user parameters to analytics event, setting default values instead: \n{}",
                  error.what());
        SetDefaults(parameters, AnalyticsManager::DEFAULT_ADVERTISING_ID);
    }
}

// Answers true without asking the platform anything.
Task<bool> AnalyticsController::PollIOSTrackingContent() {
    co_return true;
}
