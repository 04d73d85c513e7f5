/*
 * Declares an ad service that turns the mediation service's callbacks into the events that
 * listeners of `IAdService` receive. Each kind of ad has its own small set of callbacks, which add
 * the matching `AdType` and pass the call on. Errors, displays and closings go through three
 * shared helpers, so a change there reaches all three kinds at once. Clicks and rewards are raised
 * straight from the callback. The banner alone keeps state between calls, in the two fields at the
 * end.
 */
#pragma once

#include "engine/services/AdMediation.h"
#include "services/ads/IAdService.h"

namespace Quenvale::Ads {

// A declaration is enough here, because the settings are only returned by reference.
struct MaxSDKSettings;

/// Serves rewarded ads, interstitials and a bottom banner through the mediation service, which the game itself starts.
/// It neither logs nor retries.
class MaxAdsService final : public IAdService {
public:
    ~MaxAdsService() override;

    bool Initialise(const AdServiceSettings& settings) override;
    void Shutdown() override;

    bool IsAdSupported(AdType adType) const override;
    bool IsAdAvailable(AdType adType, const std::string& placement) const override;
    bool LoadAd(AdType adType, const std::string& placement) override;
    /// The placement of the first banner show, unless blank, names the ad unit that the banner is created with.
    bool ShowAd(AdType adType, const std::string& placement) override;
    void HideBanner() override;
    std::shared_ptr<AdRewardResult> GetAdRewardAsync(AdType adType) override;

private:
    static const MaxSDKSettings& SDKSettings();

    void SetListening(bool on);
    void LoadBanner(const std::string& placement);
    void MaxSdkInitialisedCallback();

    // `ad` is null when the failure names only an ad unit, so test it before use. When set, it
    // points at the callback's own argument and must not be kept after the call.
    void RaiseError(AdType kind, const std::string& adUnitId, const MediationError& error,
                    const MediatedAd* ad = nullptr);
    void RaiseDisplayed(AdType kind, const MediatedAd& ad);
    void RaiseClosed(AdType kind, const MediatedAd& ad);

    void RewardedAdErrorCallback(const std::string& adUnitId, const MediationError& error) {
        RaiseError(AdType::RewardedVideo, adUnitId, error);
    }
    void RewardedAdDisplayErrorCallback(const MediatedAd& ad, const MediationError& error) {
        RaiseError(AdType::RewardedVideo, ad.adUnitId, error, &ad);
    }
    void RewardedAdDisplayedCallback(const MediatedAd& ad) { RaiseDisplayed(AdType::RewardedVideo, ad); }
    void RewardedAdClickedCallback(const MediatedAd& ad) { OnAdClicked.Raise(AdType::RewardedVideo, ad.ToString()); }
    void RewardedAdClosedCallback(const MediatedAd& ad) { RaiseClosed(AdType::RewardedVideo, ad); }
    // Listeners get the text of the reward here, not the ad or its unit, since the ad argument is
    // ignored.
    void RewardedAdRewardCallback(const MediatedAd&, const MediationReward& reward) {
        OnAdReward.Raise(AdType::RewardedVideo, reward.ToString());
    }

    void InterstitialAdErrorCallback(const std::string& adUnitId, const MediationError& error) {
        RaiseError(AdType::Interstitial, adUnitId, error);
    }
    void InterstitialAdDisplayErrorCallback(const MediatedAd& ad, const MediationError& error) {
        RaiseError(AdType::Interstitial, ad.adUnitId, error, &ad);
    }
    void InterstitialAdDisplayedCallback(const MediatedAd& ad) { RaiseDisplayed(AdType::Interstitial, ad); }
    void InterstitialAdClickedCallback(const MediatedAd& ad) { OnAdClicked.Raise(AdType::Interstitial, ad.adUnitId); }
    void InterstitialAdClosedCallback(const MediatedAd& ad) { RaiseClosed(AdType::Interstitial, ad); }

    // The banner has no separate callback for display errors, so its errors reach `RaiseError`
    // with a null `ad`.
    void BannerAdErrorCallback(const std::string& adUnitId, const MediationError& error) {
        RaiseError(AdType::Banner, adUnitId, error);
    }
    void BannerAdDisplayedCallback(const MediatedAd& ad) { RaiseDisplayed(AdType::Banner, ad); }
    void BannerAdClickedCallback(const MediatedAd& ad) { OnAdClicked.Raise(AdType::Banner, ad.adUnitId); }
    void BannerAdClosedCallback(const MediatedAd& ad) { RaiseClosed(AdType::Banner, ad); }

    bool isBannerLoaded = false;
    /// The ad unit that the banner was created with.
    std::string bannerPlacement;
};

}  // namespace Quenvale::Ads
