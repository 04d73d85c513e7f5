#pragma once

#include <functional>
#include <string>

#include "engine/async/Task.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

struct MediatedAd;
struct MediationError;
struct MediationReward;

/// Starts the outside services at launch, a step a frame, and is the game's one door to ads. Rewarded ads are offered
/// to everyone; the interstitial and the banner are off for every player.
class AdController : public Component {
public:
    using Action = std::function<void()>;

    static void Describe(TypeInfo<AdController>& type);

    /// Shows a rewarded ad. Watched to its end it runs `success` and then `cancel`, so grant only in `success`; closed
    /// early it runs `cancel`; when no ad can be shown it runs `failure`, often before this returns. None of the three
    /// runs twice, and any may be empty.
    static void ShowRewardedAd(Action success, Action failure = {}, Action cancel = {});

    /// Shows nothing and reports success at once.
    static void RoundInterstitials(const Action& completion);
    /// Shows nothing and runs `success` at once. The two callbacks stay until the next request: `success` runs again
    /// whenever an interstitial that the ad library loads by its own settings arrives, `failure` whenever one fails to.
    static void ShowIntersitialAd(Action success, Action failure = {});

    static void LoadBannerAd() {}
    static void CloseBannerAd();

    static bool ConnectedToInternet();
    /// The remote switch for crash reporting, as it is active now. Off while offline.
    static bool GetSentryStatus();
    static void SentryInit();

    static inline Ref<AdController> Instance;
    /// False until the launch sequence has ended. No ad shows before.
    static inline bool hasInit = false;
    /// Forgets the launch, the open request and the failures counted, as a fresh process has them.
    static void ResetStaticFields();

private:
    /// Once the ad manager has accepted a request, only the fate of that ad ends it.
    enum class RequestState { None, Open, Accepted };

    void OnStart() override;

    Routine Launch();
    void ListenToMediation();
    Routine VerifyFirebase();
    static Task<> InitFirebaseRemoteConfig();
    static Task<> FetchDataAsync();
    static void FetchComplete(const Task<>& fetch);

    /// Shows an ad to the request that waits for one. Without such a request, as in a retry, it only loads.
    static void LoadRewardedAd();
    /// Loads nothing, and runs the latest interstitial request's success callback.
    static void LoadInterstitial();
    static void RunInterstitialCallback(const Action& callback);
    /// Drops the request and its callbacks, then runs `last` if it is not empty.
    static void EndRewardedRequest(Action last);

    void OnSdkInitialised() {}
    void OnRewardedLoaded(const MediatedAd& ad);
    void OnRewardedLoadFailed(const std::string& adUnitId, const MediationError& error);
    void OnRewardedDisplayed(const MediatedAd& ad);
    void OnRewardedDisplayFailed(const MediatedAd& ad, const MediationError& error);
    void OnRewardReceived(const MediatedAd& ad, const MediationReward& reward);
    void OnRewardedHidden(const MediatedAd& ad);
    void OnInterstitialLoaded(const MediatedAd& ad);
    void OnInterstitialLoadFailed(const std::string& adUnitId, const MediationError& error);
    void OnInterstitialDisplayed(const MediatedAd& ad);
    void OnInterstitialDisplayFailed(const MediatedAd& ad, const MediationError& error);
    void OnInterstitialHidden(const MediatedAd& ad);
    void OnBannerLoaded(const MediatedAd& ad);
    void OnBannerClicked(const MediatedAd& ad);

    static inline RequestState rewardedRequest = RequestState::None;
    static inline Action rewardedSuccessCallback;
    static inline Action rewardedFailedToShowAdCallback;
    static inline Action rewardedUserCancelledAdCallBack;
    static inline Action intersitialSuccessCallback;
    static inline Action intersitialFailedToShowAdCallback;
    /// Load failures in a row.
    static inline int rewardedRetryAttempt = 0;
    static inline int intersitialRetryAttempt = 0;

    std::string firebaseId;
};
