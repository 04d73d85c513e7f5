/*
 * Serves rewarded videos, interstitials and banners through the AdMediation device and passes its
 * callbacks on as IAdService events. Initialise subscribes the handlers before it hands over the
 * settings; Shutdown and the destructor unsubscribe them. Loads and shows go to the device with
 * unit ids read from AdsOverrides at each call. The banner takes a path of its own: it is created
 * when first shown, and bannerPlacement names it in the calls that follow.
 */
#include "services/ads/MaxAdsService.h"

#include "services/ads/AdsOverrides.h"

namespace Quenvale::Ads {
namespace {

using enum AdType;

AdMediation& Mediation() {
    return Devices::Get<AdMediation>();
}

// Compares for equality, so a mask of both kinds, value 3, does not count as full-screen and is
// not supported either.
bool IsFullScreen(AdType kind) {
    return kind == RewardedVideo || kind == Interstitial;
}

// Whatever is not RewardedVideo comes out as Interstitial, here and in UnitOf, so callers check
// IsFullScreen first.
AdMediation::Format FormatOf(AdType kind) {
    return kind == RewardedVideo ? AdMediation::Format::Rewarded : AdMediation::Format::Interstitial;
}

const std::string& UnitOf(AdType kind, const MaxSDKSettings& settings) {
    return kind == RewardedVideo ? settings.RewardedAdUnitID() : settings.InterstitialAdUnitID();
}

}  // namespace

const MaxSDKSettings& MaxAdsService::SDKSettings() {
    return AdsOverrides::Required().maxSdkSettings;
}

MaxAdsService::~MaxAdsService() {
    SetListening(false);
    // Find can give null, in which case there is nothing left to unsubscribe from. Otherwise the
    // handler must go, or the event would keep pointing at a destroyed service.
    if (AdMediation* mediation = Devices::Find<AdMediation>()) {
        mediation->initialised.Remove(this, &MaxAdsService::MaxSdkInitialisedCallback);
    }
}

bool MaxAdsService::Initialise(const AdServiceSettings& settings) {
    Mediation().initialised.Add(this, &MaxAdsService::MaxSdkInitialisedCallback);
    SetListening(true);
    // Missing settings are the manager's to report, and do not stop the set-up.
    if (AdsOverrides::Instance()) {
        Mediation().SetVerboseLogging(SDKSettings().useVerboseLogging);
        Mediation().SetTestDevices(SDKSettings().TestDeviceAdvertisingIdentifiers());
    }
    // A blank user id is not passed on, which leaves the device's own value alone.
    if (!Strings::IsBlank(settings.managerSettings.userId)) Mediation().SetUserId(settings.managerSettings.userId);
    return true;
}

// The initialised callback stays until the mediation service has started, or the service is gone.
void MaxAdsService::Shutdown() {
    if (isBannerLoaded) Mediation().DestroyBanner(bannerPlacement);
    SetListening(false);
}

void MaxAdsService::SetListening(bool on) {
    // Subscribing needs the device, while unsubscribing accepts that it no longer exists.
    AdMediation* mediation = on ? &Mediation() : Devices::Find<AdMediation>();
    if (!mediation) return;
    // One table of links serves both directions, so a handler added below is also removed by the
    // same line.
    const auto link = [&](auto& event, auto handler) { on ? event.Add(this, handler) : event.Remove(this, handler); };

    link(mediation->rewarded.loadFailed, &MaxAdsService::RewardedAdErrorCallback);
    link(mediation->rewarded.displayFailed, &MaxAdsService::RewardedAdDisplayErrorCallback);
    link(mediation->rewarded.displayed, &MaxAdsService::RewardedAdDisplayedCallback);
    link(mediation->rewarded.clicked, &MaxAdsService::RewardedAdClickedCallback);
    link(mediation->rewarded.hidden, &MaxAdsService::RewardedAdClosedCallback);
    link(mediation->rewarded.rewardReceived, &MaxAdsService::RewardedAdRewardCallback);

    link(mediation->interstitial.loadFailed, &MaxAdsService::InterstitialAdErrorCallback);
    link(mediation->interstitial.displayFailed, &MaxAdsService::InterstitialAdDisplayErrorCallback);
    link(mediation->interstitial.displayed, &MaxAdsService::InterstitialAdDisplayedCallback);
    link(mediation->interstitial.clicked, &MaxAdsService::InterstitialAdClickedCallback);
    link(mediation->interstitial.hidden, &MaxAdsService::InterstitialAdClosedCallback);

    link(mediation->banner.loadFailed, &MaxAdsService::BannerAdErrorCallback);
    link(mediation->banner.expanded, &MaxAdsService::BannerAdDisplayedCallback);
    link(mediation->banner.clicked, &MaxAdsService::BannerAdClickedCallback);
    link(mediation->banner.collapsed, &MaxAdsService::BannerAdClosedCallback);
}

bool MaxAdsService::IsAdSupported(AdType adType) const {
    return IsFullScreen(adType) || adType == Banner;
}

// A banner counts as available without asking the device, because ShowAd creates it on demand. The
// full-screen kinds must have been loaded beforehand.
bool MaxAdsService::IsAdAvailable(AdType adType, const std::string&) const {
    if (!IsFullScreen(adType)) return adType == Banner;
    return Mediation().IsReady(FormatOf(adType), UnitOf(adType, SDKSettings()));
}

// Answers false for a banner, since no load is started for it here.
bool MaxAdsService::LoadAd(AdType adType, const std::string&) {
    if (IsFullScreen(adType)) Mediation().Load(FormatOf(adType), UnitOf(adType, SDKSettings()));
    return IsFullScreen(adType);
}

// The result depends on the kind alone: true means that the request was passed on, not that an ad
// appeared.
bool MaxAdsService::ShowAd(AdType adType, const std::string& placement) {
    if (IsFullScreen(adType)) Mediation().Show(FormatOf(adType), UnitOf(adType, SDKSettings()), placement);
    if (adType == Banner) {
        // The placement serves as the banner's ad unit id, and a blank one falls back to the id in
        // the settings.
        if (!isBannerLoaded) LoadBanner(Strings::IsBlank(placement) ? SDKSettings().BannerAdUnitID() : placement);
        Mediation().ShowBanner(bannerPlacement);
    }
    return IsAdSupported(adType);
}

// The placement is stored because showing, hiding and destroying the banner must name the same one
// it was created with.
void MaxAdsService::LoadBanner(const std::string& placement) {
    isBannerLoaded = true;
    bannerPlacement = placement;
    Mediation().CreateBanner(placement, AdMediation::BannerPosition::BottomCentre);
    Mediation().SetBannerBackground(placement, Color::Black());
}

void MaxAdsService::HideBanner() {
    if (isBannerLoaded) Mediation().HideBanner(bannerPlacement);
}

// Gives a result that has already failed rather than null, so a caller can handle it like any
// other failed request.
std::shared_ptr<AdRewardResult> MaxAdsService::GetAdRewardAsync(AdType) {
    return AdRewardResult::CreateAlreadyFailed("MaxAdsService doesn't support ad reward async");
}

void MaxAdsService::MaxSdkInitialisedCallback() {
    Mediation().initialised.Remove(this, &MaxAdsService::MaxSdkInitialisedCallback);
}

// The ad is optional: with null, the text ends after the error, and otherwise the ad's description
// follows on a line of its own. A unit called rewardedAd gives "Error with [rewardedAd]" as the
// first line.
void MaxAdsService::RaiseError(AdType kind, const std::string& adUnitId, const MediationError& error,
                               const MediatedAd* ad) {
    const std::string text = fmt::format("Error with [{0}]\n{1}", adUnitId, error.ToString());
    OnAdError.Raise(kind, ad ? text + "\n" + ad->ToString() : text);
}

// The device reports one moment where IAdService has two events, so both are raised in turn,
// opened before started.
void MaxAdsService::RaiseDisplayed(AdType kind, const MediatedAd& ad) {
    OnAdOpened.Raise(kind, ad.adUnitId);
    OnAdStarted.Raise(kind, ad.adUnitId);
}

// Closed comes before ended, and both carry the ad unit's id as their text.
void MaxAdsService::RaiseClosed(AdType kind, const MediatedAd& ad) {
    OnAdClosed.Raise(kind, ad.adUnitId);
    OnAdEnded.Raise(kind, ad.adUnitId);
}

}  // namespace Quenvale::Ads
