/*
 * Plays each ad as a burst of events raised inside the call itself, so listeners have run before
 * `ShowAd` returns. A banner stops halfway, and `HideBanner` raises the other half.
 */
#include "services/ads/NoAdsService.h"

#include "engine/base/Log.h"

namespace Quenvale::Ads {

bool NoAdsService::ShowAd(AdType adType, const std::string& placement) {
    Log::Info("{0} is showing a {1} ad, with placement '{2}'...", "NoAdsService", ToString(adType), placement);
    OnAdOpened.Raise(adType, placement);
    OnAdStarted.Raise(adType, placement);
    if (adType == AdType::Banner) return true;

    OnAdClosed.Raise(adType, placement);
    OnAdEnded.Raise(adType, placement);
    // The reward comes last, so listeners hear of it after the closing and the end.
    if (adType == AdType::RewardedVideo || adType == AdType::Offerwall) OnAdReward.Raise(adType, placement);
    return true;
}

void NoAdsService::HideBanner() {
    Log::Info("NoAdsService is hiding the banner ad...");
    OnAdClosed.Raise(AdType::Banner, "");
    OnAdEnded.Raise(AdType::Banner, "");
}

std::shared_ptr<AdRewardResult> NoAdsService::GetAdRewardAsync(AdType) {
    return AdRewardResult::CreateAlreadyFailed("NoAdsService doesn't support ad reward async");
}

}  // namespace Quenvale::Ads
