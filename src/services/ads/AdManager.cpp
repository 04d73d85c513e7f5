/*
 * Puts one front on several ad services: callers ask for a kind of ad, and the first registered
 * service that supports it does the work. Setup registers the services, starts them in a routine
 * and ties their events to handlers here through kRelays. A show must pass the availability check,
 * the external tests and the buffer period. The service's events then come back through RaiseEvent
 * to that show's callbacks and the general listeners. Loads and availability checks made before
 * setup completes end in an error event.
 */
#include "services/ads/AdManager.h"

#include <algorithm>

#include "core/Quenvale/Utility/TextForm.h"
#include "core/Quenvale/Utility/TimeUtils.h"
#include "services/ads/AdsOverrides.h"
#include "services/ads/MaxAdsService.h"

namespace Quenvale::Ads {
namespace {

constexpr const char* kName = "AdManager";

// Dereferencing inside typeid gives the concrete class behind the interface. Null gives an empty
// name, so log lines can be built even when no service was found.
std::string NameOf(const IAdService* service) {
    return service ? Utility::TypeText(typeid(*service)) : "";
}

}  // namespace

void AdManager::Describe(TypeInfo<AdManager>& type) {
    type.Extends<MonoSingleton>();
    type.Field("setupAdsOnInit", &AdManager::setupAdsOnInit);
    type.Field("externalAdService", &AdManager::externalAdService);
    type.Field("adEvents", &AdManager::adEvents);
    type.Method("SetBannerStateUI", &AdManager::SetBannerStateUI);
}

void AdManager::PersistentAdEvents::Describe(TypeInfo<PersistentAdEvents>& type) {
    type.Field("onAdError", &PersistentAdEvents::onAdError);
    type.Field("onAdOpened", &PersistentAdEvents::onAdOpened);
    type.Field("onAdStarted", &PersistentAdEvents::onAdStarted);
    type.Field("onAdClicked", &PersistentAdEvents::onAdClicked);
    type.Field("onAdClosed", &PersistentAdEvents::onAdClosed);
    type.Field("onAdEnded", &PersistentAdEvents::onAdEnded);
    type.Field("onAdReward", &PersistentAdEvents::onAdReward);
}

const AdCallbackEvents AdCallbackEvents::Empty;

// clang-format off
const std::array<AdManager::Relay, 7> AdManager::kRelays{{
    {&IAdService::OnAdError,   &AdManager::AdErrorCallback,   &AdCallbackEvents::onAdError,   &PersistentAdEvents::onAdError},
    {&IAdService::OnAdOpened,  &AdManager::AdOpenedCallback,  &AdCallbackEvents::onAdOpened,  &PersistentAdEvents::onAdOpened},
    {&IAdService::OnAdStarted, &AdManager::AdStartedCallback, &AdCallbackEvents::onAdStarted, &PersistentAdEvents::onAdStarted},
    {&IAdService::OnAdClicked, &AdManager::AdClickedCallback, &AdCallbackEvents::onAdClicked, &PersistentAdEvents::onAdClicked},
    {&IAdService::OnAdClosed,  &AdManager::AdClosedCallback,  &AdCallbackEvents::onAdClosed,  &PersistentAdEvents::onAdClosed},
    {&IAdService::OnAdEnded,   &AdManager::AdEndedCallback,   &AdCallbackEvents::onAdEnded,   &PersistentAdEvents::onAdEnded},
    {&IAdService::OnAdReward,  &AdManager::AdRewardCallback,  &AdCallbackEvents::onAdReward,  &PersistentAdEvents::onAdReward},
}};
// clang-format on

bool AdManager::Initialise() {
    if (!MonoSingleton::Initialise()) return false;
    if (setupAdsOnInit) SetupAdServicesAsync(AdManagerSettings());
    return true;
}

void AdManager::Shutdown() {
    MonoSingleton::Shutdown();
    CloseAdServices();
}

// The order of registration is the order of preference: the caller's services, then the external
// one, then MaxAdsService. GetSupportedAdService takes the first that supports a kind, so a
// service passed in here can take over kinds from the later ones.
std::shared_ptr<AdManager::SetupResult> AdManager::SetupAdServicesAsync(
    const std::optional<AdManagerSettings>& settings, const Services& services) {
    if (IsSetup()) {
        constexpr const char* kRefusal = "AdManager is unable to setup Ad Service, service is already active";
        Log::Error(*this, kRefusal);
        return SetupResult::CreateAlreadyFailed(kRefusal);
    }

    // The entry holds the shared pointer to keep the service alive, and the link through which it
    // is used. The external service has a link only, so its lifetime is managed elsewhere.
    const auto keep = [this](const std::shared_ptr<IAdService>& service) {
        adServices.push_back({service, {}});
        adServices.back().link.SetInterface(service.get());
    };
    std::ranges::for_each(services, keep);
    if (externalAdService) adServices.push_back({nullptr, externalAdService});
    keep(std::make_shared<MaxAdsService>());

    auto result = std::make_shared<SetupResult>();
    StartRoutine(InitialiseAdService_CR(settings.value_or(AdManagerSettings()), result));
    return result;
}

// Settings and callback are taken by value because the routine can outlive the call that started
// it.
Routine AdManager::InitialiseAdService_CR(AdManagerSettings settings, std::shared_ptr<SetupResult> callback) {
    const AdServiceSettings serviceSettings{settings, false};
    bool allStarted = true;
    // Goes on after a failure, so that each service that can't start is logged in the same run.
    for (const ServiceEntry& entry : adServices) {
        IAdService* service = entry.link;
        if (service && service->Initialise(serviceSettings)) continue;
        Log::Error(*this, "Unable to initialise the identified ad service [{0}]", NameOf(service));
        allStarted = false;
    }
    // Setup is all or nothing: one service that fails closes the others too, and the result
    // completes with false.
    if (!allStarted) {
        CloseAdServices();
        callback->Complete(false);
        co_return;
    }

    // Events are connected only once all services have started, so nothing raised during their
    // initialisation reaches the handlers.
    for (const ServiceEntry& entry : adServices) {
        for (const Relay& relay : kRelays) (entry.link.Interface()->*relay.source).Add(this, relay.handler);
    }
    LoadInitialAds();
    OnAdEnded().Add([this](AdType kind, const std::string&) { previousAdTimestamp[kind] = Utility::TimeUtils::Now(); });
    // Set before the result completes, so that whoever waits on it can show an ad at once.
    areAdsReady = true;
    callback->Complete(true);
}

void AdManager::LoadInitialAds() {
    const AdsOverrides* settings = AdsOverrides::Instance();
    // Without overrides the first loads are skipped, but setup still goes on and succeeds.
    if (!settings) return Log::Error("AdsOverrides.Instance is null before attempting to use it");

    for (const AdType kind : ForAdsInMask(settings->initialLoadAds)) {
        if (IAdService* service = GetSupportedAdService(kind)) {
            service->LoadAd(kind, "");
        } else {
            Log::Warning(*this, "Defined initial load ad type {0} is not supported by any loaded service",
                         Ads::ToString(kind));
        }
    }
}

void AdManager::CloseAdServices() {
    for (const ServiceEntry& entry : adServices) {
        IAdService* service = entry.link;
        if (!service) continue;
        // The handlers come off before Shutdown, so events raised by a closing service no longer
        // reach the manager. This also runs after a failed start, when none were attached yet.
        for (const Relay& relay : kRelays) (service->*relay.source).Remove(this, relay.handler);
        service->Shutdown();
    }
    // A listener may close the services from inside one of their own events, so they last until the next frame.
    if (IsSetup()) Tasks::Post([closed = std::exchange(adServices, {})] {});
    areAdsReady = false;
}

// Splits a mask into its single kinds, in the order of AD_VALUES. A mask of two kinds gives a list
// of two.
std::vector<AdType> AdManager::ForAdsInMask(AdType mask) {
    std::vector<AdType> kinds;
    std::ranges::copy_if(AD_VALUES, std::back_inserter(kinds), [mask](AdType kind) { return HasFlag(mask, kind); });
    return kinds;
}

IAdService* AdManager::GetSupportedAdService(AdType adType) const {
    for (const ServiceEntry& entry : adServices) {
        IAdService* service = entry.link;
        if (!service) Log::Error("adService is null");
        if (service && service->IsAdSupported(adType)) return service;
    }
    return nullptr;
}

// Not being ready, or being asked for a mask instead of one kind, raises an error event. A kind
// that is switched off or that no service supports gives null without one.
IAdService* AdManager::UsableService(AdType adType) {
    if (!IsSetup() || !areAdsReady) {
        AdErrorCallback(adType, "Ad Service hasn't been setup");
        return nullptr;
    }
    if (std::ranges::find(AD_VALUES, adType) == AD_VALUES.end()) {
        AdErrorCallback(adType, "Can't test this functionality with a mask of Ad Type values");
        return nullptr;
    }
    return AdsOverrides::Required().IsAdTypeEnabled(adType) ? GetSupportedAdService(adType) : nullptr;
}

// With loadAd set, a missing ad starts loading and the answer is Loading, which callers that need
// an ad now must treat as a no.
AdManager::Availability AdManager::CheckAvailability(AdType adType, const std::string& placement, bool loadAd) {
    IAdService* service = UsableService(adType);
    if (!service) return Availability::Unavailable;
    if (service->IsAdAvailable(adType, placement)) return Availability::Available;
    if (!loadAd) return Availability::Unavailable;
    if (service->LoadAd(adType, placement)) return Availability::Loading;

    Log::Error(*this, "{0} via the service [{1}] was unable to load a [{2}]", kName, NameOf(service),
               Ads::ToString(adType));
    return Availability::Unavailable;
}

bool AdManager::IsAdAvailable(AdType adType, const std::string& placement, bool loadAd) {
    return CheckAvailability(adType, placement, loadAd) == Availability::Available;
}

// False also when an ad is already there, since no new load was started.
bool AdManager::LoadAd(AdType adType, const std::string& placement) {
    IAdService* service = UsableService(adType);
    return service && !service->IsAdAvailable(adType, placement) && service->LoadAd(adType, placement);
}

bool AdManager::ShouldPlayAd(AdType adType, const std::string& placement) {
    // A copy, because a test may remove itself.
    for (const TestAdUsabilityFunc& test : std::vector(onTestAd)) {
        if (test(adType, placement)) continue;
        Log::Info(*this, "{0} is not playing a [{1}] ad due to the external usability test", kName,
                  Ads::ToString(adType));
        return false;
    }

    // A kind with no time stamp may play at once. With a stamp at 12:00:00 and a period of 30
    // seconds, ads are refused until 12:00:30 and allowed from that moment on.
    const auto previous = previousAdTimestamp.find(adType);
    const TimeSpan buffer = TimeSpan::FromSeconds(AdsOverrides::Required().GetAdTypeBufferPeriod(adType));
    if (previous == previousAdTimestamp.end() || previous->second + buffer <= Utility::TimeUtils::Now()) return true;
    Log::Info(*this, "{0} is not playing a [{1}] ad due to being in the buffer period", kName, Ads::ToString(adType));
    return false;
}

// Removes only the latest of several equal tests. A reverse iterator's base lies one past its
// element, hence the step with next before the conversion.
void AdManager::RemoveOnExternalTestAdUsability(const TestAdUsabilityFunc& test) {
    const auto found = std::find(onTestAd.rbegin(), onTestAd.rend(), test);
    if (found != onTestAd.rend()) onTestAd.erase(std::next(found).base());
}

bool AdManager::CanPlayAd(AdType adType, const std::string& placement, bool loadAd) {
    // Availability comes first, so with loadAd set a load can start even when a test or the buffer
    // period would refuse the ad.
    return IsAdAvailable(adType, placement, loadAd) && ShouldPlayAd(adType, placement);
}

bool AdManager::ShowAd(AdType adType, const Callbacks& callbacks, const std::string& placement) {
    if (adType == AdType::Banner) return SetBannerState(true, callbacks, placement);
    if (CanPlayAd(adType, placement, true)) return StartShow(adType, callbacks, placement);

    // Drops callbacks left from an earlier show of this kind, so that later events don't reach
    // them.
    temporaryCallbacks.erase(adType);
    Log::Error("Unable to play ad: {0} - {1}", Ads::ToString(adType), placement);
    return false;
}

bool AdManager::SetBannerState(bool state, const Callbacks& callbacks, const std::string& placement) {
    IAdService* service = GetSupportedAdService(AdType::Banner);
    if (!service) {
        Log::Error(*this, "{0} had no services that support [{1}] ad", kName, EnumName(AdType::Banner));
        return false;
    }
    // Asking for the state that the banner already has is refused, so a repeated show doesn't
    // replace the running banner's callbacks.
    if (IsAdPlaying(AdType::Banner) == state) {
        Log::Warning(*this, "{0} can't set the banner state to {1} as it is already in that state", kName,
                     Utility::BoolText(state));
        return false;
    }

    if (state && CanPlayAd(AdType::Banner, placement, true)) return StartShow(AdType::Banner, callbacks, placement);
    if (!state) service->HideBanner();
    // Reached both by hiding and by a show that was refused. The result is true only for hiding.
    temporaryCallbacks.erase(AdType::Banner);
    SetAdActiveState(AdType::Banner, false);
    return !state;
}

bool AdManager::StartShow(AdType adType, const Callbacks& callbacks, const std::string& placement) {
    // Callbacks and the active mark are set before the service is called, because it may raise its
    // events from inside ShowAd. Callers must have passed CanPlayAd, which ensures that a service
    // supports the kind.
    temporaryCallbacks[adType] = callbacks.value_or(AdCallbackEvents::Empty);
    SetAdActiveState(adType, true);
    if (GetSupportedAdService(adType)->ShowAd(adType, placement)) return true;

    SetAdActiveState(adType, false);
    Log::Error(*this, "{0} was unable to show a [{1}] ad", kName, Ads::ToString(adType));
    return false;
}

std::shared_ptr<AdRewardResult> AdManager::GetAdRewardAsync(AdType adType) {
    IAdService* service = GetSupportedAdService(adType);
    return service ? service->GetAdRewardAsync(adType) : nullptr;
}

void AdManager::SetBufferPeriod(AdType mask, float seconds, bool checkLongerBuffer) {
    for (const AdType kind : ForAdsInMask(mask)) {
        // ShouldPlayAd adds the kind's own period to the stamp, so the stamp is shifted by the
        // difference. With an own period of 30 and 10 seconds asked for, the stamp is 20 seconds
        // ago, and the kind is free again 10 seconds from now.
        const float shift = seconds - AdsOverrides::Required().GetAdTypeBufferPeriod(kind);
        const DateTime stamp = Utility::TimeUtils::Now() + TimeSpan::FromSeconds(shift);
        DateTime& stored = previousAdTimestamp[kind];
        // With checkLongerBuffer a wait can only grow: an earlier stamp than the stored one is
        // dropped.
        if (!checkLongerBuffer || stamp > stored) stored = stamp;
    }
}

void AdManager::SetAdActiveState(AdType mask, bool state) {
    activeAdsMask = state ? activeAdsMask | mask : Without(activeAdsMask, mask);
}

// Also called by UsableService for refused requests, so an error event doesn't prove that an ad
// was playing.
void AdManager::AdErrorCallback(AdType adType, const std::string& additional) {
    Log::Error(*this, "Ad service [{0}] encountered an error while playing a {1} ad. ERROR: {2}",
               NameOf(GetSupportedAdService(adType)), Ads::ToString(adType), additional);
    SetAdActiveState(adType, false);
    RaiseEvent(AdEventType::AdError, adType, additional);
}

void AdManager::AdOpenedCallback(AdType adType, const std::string& additional) {
    SetAdActiveState(adType, true);
    RaiseEvent(AdEventType::AdOpened, adType, additional);
}

void AdManager::AdStartedCallback(AdType adType, const std::string& additional) {
    RaiseEvent(AdEventType::AdStarted, adType, additional);
}

void AdManager::AdClickedCallback(AdType adType, const std::string& additional) {
    RaiseEvent(AdEventType::AdClicked, adType, additional);
}

void AdManager::AdClosedCallback(AdType adType, const std::string& additional) {
    SetAdActiveState(adType, false);
    // Listeners hear of the close before the reload and the buffer periods below, and the kind
    // already counts as inactive.
    RaiseEvent(AdEventType::AdClosed, adType, additional);

    const AdsOverrides& settings = AdsOverrides::Required();
    // Available and Loading both count as a successful reload; only Unavailable is worth a
    // warning.
    if (HasFlag(settings.reloadOnCloseAds, adType) &&
        CheckAvailability(adType, additional, true) == Availability::Unavailable) {
        Log::Warning(*this, "{0} via the service [{1}] was unable to reload a [{2}] after the previous finished", kName,
                     NameOf(GetSupportedAdService(adType)), Ads::ToString(adType));
    }
    // Closing one kind can hold back others: each listed kind gets its own wait, which never
    // shortens a longer one already running.
    if (const auto* benefactors = settings.GetSympatheticBufferPeriods(adType)) {
        for (const auto& benefactor : *benefactors) SetBufferPeriod(benefactor.key, benefactor.value, true);
    }
}

void AdManager::AdEndedCallback(AdType adType, const std::string& additional) {
    // The time stamp for the buffer period is not set here but by the listener that setup adds to
    // OnAdEnded.
    RaiseEvent(AdEventType::AdEnded, adType, additional);
}

void AdManager::AdRewardCallback(AdType adType, const std::string& additional) {
    RaiseEvent(AdEventType::AdReward, adType, additional);
}

void AdManager::RaiseEvent(AdEventType event, AdType adType, const std::string& additional) {
    // The event's number is the index into kRelays, so the table's rows must keep the order of
    // AdEventType. The show's own callback runs first, then the wired listeners, then those added
    // in code.
    const Relay& relay = kRelays[static_cast<int>(event)];
    // A copy, because the callback may start the next show.
    if (const AdEventDel callback = temporaryCallbacks[adType].*relay.callback) callback(adType, additional);
    AdEvt& listeners = adEvents.*relay.event;
    // Wired listeners receive the kind and the text packed into one object, the others as two
    // arguments.
    const AdEventArgs args{adType, additional};
    listeners.wired.RaiseWith(&OpsOf<AdEventArgs>(), &args);
    listeners.Raise(adType, additional);
}

}  // namespace Quenvale::Ads
