/*
 * Starts the attribution service with this deployment's token and turns its callbacks into a
 * stored ad id and an analytics event. Init leads to StartAdjust, which announces an id kept from
 * an earlier run before starting the service; OnSession later stores an id if there is none yet.
 * The remaining methods attach empty listeners to ad mediation events, or compute values from
 * preferences and version text.
 */
#include "services/ad_integration/AdIntegration.h"

#include "core/Quenvale/Utility/Errors.h"
#include "core/Quenvale/Utility/InvariantText.h"
#include "engine/async/Tasks.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/preferences/Preferences.h"
#include "engine/services/AdMediation.h"
#include "engine/services/AnalyticsService.h"
#include "services/ServiceKeys.h"

namespace Quenvale::Ads {
namespace {

constexpr const char* kSetMaxTracking = "14.5 Set max tracking";

// The listener takes any arguments, so one template fits events of every signature. Each call adds
// another listener; nothing here removes them.
template <class Mask, class Event>
void ListenIf(Mask mask, Mask bit, Event& event) {
    if (HasFlag(mask, bit)) event.Add([](const auto&...) {});
}

// Uses the enumerators by name, so it works for both the interstitial and the reward mask as long
// as each has these four.
template <class Mask>
void ListenToFullScreen(Mask mask, AdMediation::FullScreenEvents& events) {
    ListenIf(mask, Mask::LOADED, events.loaded);
    ListenIf(mask, Mask::HIDDEN, events.hidden);
    ListenIf(mask, Mask::CLICKED, events.clicked);
    ListenIf(mask, Mask::DISPLAYED, events.displayed);
}

}  // namespace

// The server address has no closing slash, so each path brings its own leading one.
std::string AdIntegration::conversionTableURL() {
    return ServiceKeys::Get().adValueServer + "/hex";
}

std::string AdIntegration::cpmTableURL() {
    return ServiceKeys::Get().adValueServer + "/cpm";
}

std::string AdIntegration::dataURL() {
    return ServiceKeys::Get().adValueServer + "/compiled/";
}

AdIntegration& AdIntegration::Instance() {
    static AdIntegration instance;
    return instance;
}

Routine AdIntegration::Init(BannerEventCallbacks, InterstitialEventCallbacks, RewardEventCallbacks) {
    // The flag is set before StartAdjust runs, so a second Init does nothing, even one made while
    // the first is still starting.
    if (!std::exchange(initStarted, true)) StartAdjust();
    co_return;
}

void AdIntegration::StartAdjust() {
    Log::Info("[Adjust] starting adjust");
    Attribution::Configuration configuration;
    configuration.appToken = ServiceKeys::Get().adjustAppToken;
    configuration.environment = Attribution::Environment::Production;
    configuration.verboseLogging = true;
    configuration.callbackReceiver = "Adjust";
    configuration.onSessionSuccess = [this](const Attribution::Session& session) {
        OnSession("[Adjust] Adjust successfully created session.", session.adId);
    };
    // A failed session takes the same path as a successful one, so an id that comes with it is
    // kept too.
    configuration.onSessionFailure = [this](const Attribution::Session& session) {
        OnSession("[Adjust] Adjust failed to create session.", session.adId);
    };
    configuration.onAttributionChanged = attributionChangedDelegate;

    // Listeners must set onAdjustIdReceived before Init to hear a stored id, as it is announced
    // only here.
    const std::string storedId = GetAdjustAdid().value_or("");
    if (!storedId.empty() && onAdjustIdReceived) onAdjustIdReceived(storedId);

    Attribution& service = Devices::Get<Attribution>();
    service.Start(std::move(configuration));
    Log::Info("[Adjust] ad id: '{}', stored ad id: '{}'", service.AdId(), storedId);
}

Task<> AdIntegration::OnSession(const char* message, std::string adId) {
    Log::Info(message);
    // The callback may come on any thread, so preferences and the listener are left until the next
    // frame. Both parameters must outlive this wait: the id is held by value, and the message is a
    // string literal.
    co_await Tasks::NextFrame();
    // The first id wins. A stored empty text counts as none, so a later session can still replace
    // it.
    if (!GetAdjustAdid().value_or("").empty()) co_return;
    Preferences::SetString(adjustAdidKey, adId);
    if (onAdjustIdReceived) onAdjustIdReceived(adId);
}

void AdIntegration::attributionChangedDelegate(const Attribution::Record& attribution) {
    // The cost is optional; without one the parameter is still sent, with an empty value.
    const AnalyticsValue amount = attribution.costAmount ? AnalyticsValue(*attribution.costAmount) : AnalyticsValue();
    Devices::Get<AnalyticsService>().Record({"adjustAttribution",
                                             {{"adjAttrCostAmount", amount},
                                              {"adjAttrCostCurrency", attribution.costCurrency},
                                              {"adjAttrCostType", attribution.costType}}});
}

std::optional<std::string> AdIntegration::GetAdjustAdid() const {
    // Tells "never stored" apart from a stored empty text, which GetString alone might not.
    if (!Preferences::HasKey(adjustAdidKey)) return std::nullopt;
    return Preferences::GetString(adjustAdidKey);
}

void AdIntegration::SetupBannerCallbacks(BannerEventCallbacks mask) {
    AdMediation::BannerEvents& events = Devices::Get<AdMediation>().banner;
    ListenIf(mask, BannerEventCallbacks::LOADED, events.loaded);
    ListenIf(mask, BannerEventCallbacks::CLICKED, events.clicked);
    ListenIf(mask, BannerEventCallbacks::COLLAPSED, events.collapsed);
    ListenIf(mask, BannerEventCallbacks::EXPANDED, events.expanded);
}

void AdIntegration::SetupInterstitialCallbacks(InterstitialEventCallbacks mask) {
    ListenToFullScreen(mask, Devices::Get<AdMediation>().interstitial);
}

void AdIntegration::SetupRewardCallbacks(RewardEventCallbacks mask) {
    AdMediation::RewardedEvents& events = Devices::Get<AdMediation>().rewarded;
    ListenToFullScreen(mask, events);
    ListenIf(mask, RewardEventCallbacks::RECEIVED_REWARD, events.rewardReceived);
}

int AdIntegration::GetBannerSeenCount() const {
    return Preferences::GetInt(bannerKey);
}

int AdIntegration::GetInterstitialSeenCount() const {
    return Preferences::GetInt(interstitialKey);
}

int AdIntegration::GetRewardSeenCount() const {
    return Preferences::GetInt(rewardKey);
}

float AdIntegration::GetRevenue() const {
    // With the default rates, 100 banners, 10 interstitials and 5 rewarded ads give (100 + 220 +
    // 150) / 1000 = 0.47.
    return (bannerCPM * GetBannerSeenCount() + interstitialCpm * GetInterstitialSeenCount() +
            rewardCpm * GetRewardSeenCount()) /
           1000;
}

int AdIntegration::GetVersion(std::string_view version) {
    const std::vector<std::string_view> parts = Strings::Split(Strings::Trim(version), '.');
    if (parts.size() > 3) {
        throw InvalidOperationError("Version string cannot be longer then 3 levels deep, given string: {}", version);
    }
    long long number = 0;
    // The weight falls from 1000000 to 1000 to 1, one step a part, so missing parts count as zero:
    // "1.2" gives 1002000. Parts must stay below 1000 to keep the order of versions, since
    // "1.1000" gives 2000000, the same as "2".
    long long weight = 1'000'000;
    for (const std::string_view part : parts) {
        const std::optional<int> value = Utility::Parse<int>(part);
        if (!value) throw FormatError("The version '{}' has a part that is not a number", version);
        number += *value * std::exchange(weight, weight / 1000);
    }
    return static_cast<int>(number);
}

void AdIntegration::SetMaxTracking(const MediationConfiguration&) {
    Log::Info(kSetMaxTracking);
}

void AdIntegration::SetMaxTracking(bool) {
    Log::Info(kSetMaxTracking);
}

// Either function may be unset. The return value repeats the answer for callers that pass no
// action.
bool AdIntegration::OnTrackingAuthorisationComplete(const std::function<void(bool)>& action) {
    if (onTrackingAuthorisationComplete) onTrackingAuthorisationComplete(true);
    if (action) action(true);
    return true;
}

}  // namespace Quenvale::Ads
