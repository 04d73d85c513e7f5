/*
 * Starts ad mediation, remote configuration and crash reporting in a fixed order, then serves ad
 * requests through static methods. A rewarded request goes from None to Open to Accepted, and the
 * mediation events for its ad run the caller's callbacks and bring it back to None. Requests,
 * callbacks and failure counts are static, while the event handlers are bound to the controller
 * that ran the launch. Interstitial requests show nothing and only run callbacks. Until `hasInit`
 * is set, rewarded requests fail without reaching the ad manager.
 */
#include "services/AdController.h"

#include <algorithm>

#include "core/Quenvale/Events/EventManager.h"
#include "core/Quenvale/Utility/InvariantText.h"
#include "core/version/CurrentBundleVersion.h"
#include "engine/audio/Sound.h"
#include "engine/device/Application.h"
#include "engine/services/AdMediation.h"
#include "engine/services/CrashReporter.h"
#include "engine/services/RemoteConfiguration.h"
#include "engine/time/Clock.h"
#include "services/ServiceKeys.h"
#include "services/ad_integration/AdIntegration.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsOverrides.h"
#include "services/events/GameEvents.h"

using Quenvale::Ads::AdIntegration;
using Quenvale::Ads::AdManager;
using Quenvale::Ads::AdType;
using Quenvale::Events::EventManager;

namespace {

constexpr const char* kCrashReportingSwitch = "sentry";
constexpr int kMostRetryDoublings = 6;

/// 2, 4, 8, 16 and 32 seconds, then 64 for every further failure.
float RetryDelay(int attempt) {
    // Attempt 3 gives 1 << 3 = 8 seconds and attempt 9 is held at 1 << 6 = 64. The cap also keeps
    // the shift within an int however long the failures go on.
    return static_cast<float>(1 << std::min(attempt, kMostRetryDoublings));
}

void Report(const AdController* sender, const MediatedAd& ad, AdType kind, const char* status) {
    // AnalyticsController listens for AdEvent and turns each one into an analytics event.
    EventManager::Fire(sender, AdEvent{ad.adUnitId, kind, status});
}

AdManager& Manager() {
    // For callers that need a manager to be there. LoadRewardedAd can do without one, so it tests
    // Instance() itself.
    return *Ref<AdManager>(AdManager::Instance());
}

}  // namespace

void AdController::Describe(TypeInfo<AdController>& /*type*/) {}

// Launch

void AdController::OnStart() {
    StartRoutine(Launch());
}

// No step waits for a service to answer, so the sequence ends within a few frames whatever the network does.
Routine AdController::Launch() {
    // The first controller to start stays the instance; later ones leave it alone.
    if (!Instance) Instance = this;
    Quenvale::Analytics::AnalyticsOverrides::Required().forceDebugBuild = false;
    Devices::Get<AdMediation>().initialised.Add(this, &AdController::OnSdkInitialised);
    // `hasInit` is static, so a controller that starts after a finished launch stops here and does
    // not set up the services or add the ad listeners again.
    if (hasInit) co_return;
    Manager().Initialise();
    co_await Wait::NextFrame();

    Log::Info("<color=green>CALLING MaxSdk'S START!</color>");
    Devices::Get<AdMediation>().SetKey(ServiceKeys::Get().mediationKey);
    Devices::Get<AdMediation>().Start();
    Manager().SetupAdServicesAsync();
    co_await Wait::NextFrame();

    ListenToMediation();
    const RoutineHandle attribution = StartRoutine(AdIntegration::Instance().Init(
        AdIntegration::BannerEventCallbacks::LOADED, AdIntegration::InterstitialEventCallbacks::DISPLAYED,
        AdIntegration::RewardEventCallbacks::RECEIVED_REWARD));
    co_await Wait::For(attribution);

    const RoutineHandle instanceId = StartRoutine(VerifyFirebase());
    co_await Wait::For(instanceId);

    InitFirebaseRemoteConfig();
    co_await Wait::NextFrame();

    // The fetch is started but not awaited. Its result is handled in FetchComplete, which may run
    // after the launch has ended.
    FetchDataAsync();
    co_await Wait::NextFrame();

    // This reads the switch as it is active at this moment. Values from the fetch above count only
    // once they are activated, so until then an earlier activation or the default of false
    // decides.
    if (GetSentryStatus()) SentryInit();
    EventManager::Fire(this, GameLoadEvent{"AdController", "COMPLETED", static_cast<float>(Clock::RealNow())});
    // Set last, because LoadRewardedAd and CloseBannerAd take it to mean that the manager has been
    // initialised.
    hasInit = true;
}

void AdController::ListenToMediation() {
    AdMediation& mediation = Devices::Get<AdMediation>();
    mediation.rewarded.rewardReceived.Add(this, &AdController::OnRewardReceived);
    mediation.rewarded.hidden.Add(this, &AdController::OnRewardedHidden);
    mediation.rewarded.loadFailed.Add(this, &AdController::OnRewardedLoadFailed);
    mediation.rewarded.loaded.Add(this, &AdController::OnRewardedLoaded);
    mediation.rewarded.displayed.Add(this, &AdController::OnRewardedDisplayed);
    mediation.rewarded.displayFailed.Add(this, &AdController::OnRewardedDisplayFailed);

    mediation.interstitial.loaded.Add(this, &AdController::OnInterstitialLoaded);
    mediation.interstitial.loadFailed.Add(this, &AdController::OnInterstitialLoadFailed);
    mediation.interstitial.hidden.Add(this, &AdController::OnInterstitialHidden);
    mediation.interstitial.displayFailed.Add(this, &AdController::OnInterstitialDisplayFailed);
    mediation.interstitial.displayed.Add(this, &AdController::OnInterstitialDisplayed);

    mediation.banner.loaded.Add(this, &AdController::OnBannerLoaded);
    mediation.banner.clicked.Add(this, &AdController::OnBannerClicked);
}

Routine AdController::VerifyFirebase() {
    Devices::Get<RemoteConfiguration>().RequestInstanceId().Then(
        [self = Ref<AdController>(this)](const Task<std::string>& request) {
            // The answer may come after this routine has ended, so the controller is held through
            // a Ref and tested before its member is written. On a failed request `firebaseId`
            // keeps its old value.
            if (!self || request.Status() != TaskStatus::Succeeded) return;
            self->firebaseId = request.Result();
            Log::Info("FIREBASE ID: {}", self->firebaseId);
        });
    // Launch waits for this routine, so it ends after one frame and does not hold the launch until
    // the id arrives.
    co_await Wait::NextFrame();
}

Task<> AdController::InitFirebaseRemoteConfig() {
    Task<> defaults = Devices::Get<RemoteConfiguration>().SetDefaults({{kCrashReportingSwitch, false}});
    defaults.Then([](const Task<>& set) {
        if (set.Status() == TaskStatus::Succeeded) Log::Info("RemoteConfig configured and ready!");
    });
    return defaults;
}

Task<> AdController::FetchDataAsync() {
    Log::Info("Fetching data...");
    Task<> fetch = Devices::Get<RemoteConfiguration>().Fetch(0);
    fetch.Then(FetchComplete);
    return fetch;
}

void AdController::FetchComplete(const Task<>& fetch) {
    if (fetch.IsCanceled()) {
        Log::Info("Fetch canceled.");
    } else {
        Log::Info(fetch.IsFaulted() ? "Fetch encountered an error." : "Fetch completed successfully!");
    }

    // The lines above only log how the task ended. What happens next depends on the service's own
    // record of the last fetch, and values are activated only if that record says Success.
    RemoteConfiguration& remote = Devices::Get<RemoteConfiguration>();
    const RemoteConfiguration::FetchInfo& info = remote.LastFetch();
    if (info.status == RemoteConfiguration::FetchStatus::Success) {
        // The line comes when the activation ends, however it ends.
        remote.Activate().Then([time = info.fetchTime](const Task<>&) {
            Log::Info("Remote data loaded and ready (last fetch time {0}).", time);
        });
    } else if (info.status == RemoteConfiguration::FetchStatus::Pending) {
        Log::Info("Latest Fetch call still pending.");
    } else if (info.reason == RemoteConfiguration::FailureReason::Throttled) {
        Log::Info("Fetch throttled until {}", info.throttledUntil);
    } else if (info.reason == RemoteConfiguration::FailureReason::Error) {
        Log::Info("Fetch failed for unknown reason");
    }
}

void AdController::ResetStaticFields() {
    hasInit = false;
    rewardedRequest = RequestState::None;
    // Callbacks of an open request are dropped without being run.
    rewardedSuccessCallback = rewardedFailedToShowAdCallback = rewardedUserCancelledAdCallBack = {};
    intersitialSuccessCallback = intersitialFailedToShowAdCallback = {};
    rewardedRetryAttempt = intersitialRetryAttempt = 0;
}

bool AdController::ConnectedToInternet() {
    if (!Application::IsOnline()) Log::Info("Internet Not Connected");
    return Application::IsOnline();
}

bool AdController::GetSentryStatus() {
    // Offline the answer is false even if the switch was last activated as true.
    if (!ConnectedToInternet()) {
        Log::Info("Internet not reachable");
        return false;
    }
    const bool enabled = Devices::Get<RemoteConfiguration>().GetBool(kCrashReportingSwitch);
    Log::Info("Sentry Enabled: {}", Quenvale::Utility::BoolText(enabled));
    return enabled;
}

// Does not look at the remote switch itself; Launch asks GetSentryStatus first.
void AdController::SentryInit() {
    Log::Info("Initialising Sentry");
    const CrashReporter::Options options{.address = ServiceKeys::Get().SentryDSNKey,
                                         .debug = Application::IsDebugBuild(),
                                         .debounce = true,
                                         .environment = "production",
                                         .release = std::string("tilvane-two-prod@") + CurrentBundleVersion::Version};
    Devices::Get<CrashReporter>().Start(options);
    Log::Info("Started sentry {} ({})", options.release, options.environment);
}

// Rewarded ads

void AdController::ShowRewardedAd(Action success, Action failure, Action cancel) {
    Log::Info("<color=green>Show Video Ad</color>");
    // The request in progress keeps its callbacks. Of the newcomer's three only `failure` runs,
    // and the other two are dropped.
    if (rewardedRequest != RequestState::None) {
        // An ad is on its way to the screen, and its reward belongs to whoever asked first.
        if (failure) failure();
        return;
    }
    // State and callbacks must be in place before LoadRewardedAd, which shows an ad only for an
    // Open request and may run the failure callback before it returns.
    rewardedRequest = RequestState::Open;
    rewardedSuccessCallback = std::move(success);
    rewardedFailedToShowAdCallback = std::move(failure);
    rewardedUserCancelledAdCallBack = std::move(cancel);
    LoadRewardedAd();
}

void AdController::LoadRewardedAd() {
    // A retry timer can fire while an accepted ad is still being dealt with; it must neither load
    // nor show another.
    if (rewardedRequest == RequestState::Accepted) return;
    // Null before the launch has ended, while offline, or without a manager. An open request then
    // fails at once, and a retry does nothing.
    AdManager* manager = hasInit && ConnectedToInternet() ? AdManager::Instance() : nullptr;
    if (rewardedRequest == RequestState::None) {
        if (manager) manager->LoadAd(AdType::RewardedVideo, "");
        return;
    }

    // Set before the manager is asked, so a call back into this method from CanPlayAd or ShowAd
    // returns at the top and does not ask twice.
    rewardedRequest = RequestState::Accepted;
    const bool shown = manager && manager->CanPlayAd(AdType::RewardedVideo, "", true) &&
                       manager->ShowAd(AdType::RewardedVideo, std::nullopt, "");
    // Once ShowAd has said yes, the request stays Accepted until the ad is hidden or fails to
    // display.
    if (!shown) EndRewardedRequest(rewardedFailedToShowAdCallback);
}

// `last` is taken by value because callers pass one of the members cleared here; a reference would
// be empty by the time it is called. It runs after the clearing, so a callback may call
// ShowRewardedAd again without being refused as busy or having its new callbacks wiped.
void AdController::EndRewardedRequest(Action last) {
    rewardedRequest = RequestState::None;
    rewardedSuccessCallback = rewardedFailedToShowAdCallback = rewardedUserCancelledAdCallBack = nullptr;
    if (last) last();
}

void AdController::OnRewardedLoaded(const MediatedAd& ad) {
    // STARTED is reported when an ad has loaded, not when it is shown.
    Report(this, ad, AdType::RewardedVideo, "STARTED");
    rewardedRetryAttempt = 0;
}

// A request that finds no ad has failed by now, and one whose ad is showing does not depend on the next load.
void AdController::OnRewardedLoadFailed(const std::string&, const MediationError&) {
    // The count goes up before it is used, so the first failure waits 2 seconds and the third 8.
    // OnRewardedLoaded sets it back to 0.
    CallLater(&AdController::LoadRewardedAd, RetryDelay(++rewardedRetryAttempt));
}

void AdController::OnRewardedDisplayed(const MediatedAd&) {
    Sound::SetMuted(true);
}

void AdController::OnRewardedDisplayFailed(const MediatedAd&, const MediationError&) {
    EndRewardedRequest(rewardedFailedToShowAdCallback);
    // The request is normally None by now, so this only loads the next ad. If the failure callback
    // has asked again and been accepted, it returns at once.
    LoadRewardedAd();
}

// The finished ad is still on screen, so the sound stays off until it is closed.
void AdController::OnRewardReceived(const MediatedAd& ad, const MediationReward&) {
    // Taking the callback out of its member means a second reward event cannot grant twice. The
    // request stays Accepted until the ad is hidden, so a `success` that asks for another rewarded
    // ad is refused.
    if (const Action success = std::exchange(rewardedSuccessCallback, {})) success();
    Report(this, ad, AdType::RewardedVideo, "COMPLETED");
}

void AdController::OnRewardedHidden(const MediatedAd&) {
    // Runs the cancel callback both after a reward and after an early close. Only `success` tells
    // the two apart.
    EndRewardedRequest(rewardedUserCancelledAdCallBack);
    Sound::SetMuted(false);
}

// Interstitials and the banner. Their events come only from what the ad library does by its own settings.

void AdController::RoundInterstitials(const Action& completion) {
    if (completion) completion();
}

void AdController::ShowIntersitialAd(Action success, Action failure) {
    Log::Info("<color=green>Show Intersitial Ad</color>");
    // Both callbacks are stored before `success` runs, since the interstitial events below use
    // them again later.
    intersitialSuccessCallback = std::move(success);
    intersitialFailedToShowAdCallback = std::move(failure);
    RunInterstitialCallback(intersitialSuccessCallback);
}

// Called after an interstitial is hidden or fails to display, and by the retry timer. Each of
// these runs `success` again, so that callback has to bear being run many times for one request.
void AdController::LoadInterstitial() {
    RunInterstitialCallback(intersitialSuccessCallback);
}

// A copy, because the callback may ask for another interstitial and so replace itself.
void AdController::RunInterstitialCallback(const Action& callback) {
    if (const Action call = callback) call();
}

void AdController::CloseBannerAd() {
    // Before the launch has ended this does nothing, and the call is not remembered for later.
    if (hasInit) Manager().SetBannerState(false, std::nullopt, "");
}

void AdController::OnInterstitialLoaded(const MediatedAd& ad) {
    RunInterstitialCallback(intersitialSuccessCallback);
    Report(this, ad, AdType::Interstitial, "STARTED");
    intersitialRetryAttempt = 0;
}

void AdController::OnInterstitialLoadFailed(const std::string&, const MediationError&) {
    // The failure callback runs now and, through LoadInterstitial, the success callback after the
    // delay: 2 seconds after a first failure, 4 after a second in a row.
    RunInterstitialCallback(intersitialFailedToShowAdCallback);
    CallLater(&AdController::LoadInterstitial, RetryDelay(++intersitialRetryAttempt));
}

void AdController::OnInterstitialDisplayed(const MediatedAd& ad) {
    Sound::SetMuted(true);
    // An interstitial counts as COMPLETED once it is displayed, whereas a rewarded ad does so only
    // when its reward is received.
    Report(this, ad, AdType::Interstitial, "COMPLETED");
}

void AdController::OnInterstitialDisplayFailed(const MediatedAd&, const MediationError&) {
    LoadInterstitial();
}

void AdController::OnInterstitialHidden(const MediatedAd&) {
    // Undoes the mute from OnInterstitialDisplayed before the success callback runs.
    Sound::SetMuted(false);
    LoadInterstitial();
}

void AdController::OnBannerLoaded(const MediatedAd& ad) {
    Report(this, ad, AdType::Banner, "STARTED");
}

void AdController::OnBannerClicked(const MediatedAd& ad) {
    // Reported for each click event, so one loaded banner can give several.
    Report(this, ad, AdType::Banner, "CLICKED");
}
