#pragma once

#include <string>
#include <vector>

#include "engine/base/Object.h"

// One record of deployment settings for each ad network. The accessors give the values for Android.
namespace Quenvale::Ads {

/// The mediation service.
struct MaxSDKSettings {
    static void Describe(TypeInfo<MaxSDKSettings>& type);

    /// Not used: the game gives the service its key when it starts it.
    const std::string& SdkKey() const { return androidSdkKey; }
    const std::string& RewardedAdUnitID() const { return androidRewardedAdUnitID; }
    const std::string& InterstitialAdUnitID() const { return androidInterstitialAdUnitID; }
    const std::string& BannerAdUnitID() const { return androidBannerAdUnitID; }
    const std::vector<std::string>& TestDeviceAdvertisingIdentifiers() const {
        return androidTestDeviceAdvertisingIdentifiers;
    }

    bool useVerboseLogging = true;
    std::string iosSdkKey, androidSdkKey;
    std::string iosRewardedAdUnitID = "rewardedAd", androidRewardedAdUnitID = "rewardedAd";
    std::string iosInterstitialAdUnitID = "interstitialAd", androidInterstitialAdUnitID = "interstitialAd";
    std::string iosBannerAdUnitID = "bannerAd", androidBannerAdUnitID = "bannerAd";
    std::vector<std::string> iosTestDeviceAdvertisingIdentifiers, androidTestDeviceAdvertisingIdentifiers;
};

/// A second ad network, which this build does not use.
struct IronSourceSDKSettings {
    static void Describe(TypeInfo<IronSourceSDKSettings>& type);

    const std::string& SdkKey() const { return androidSdkKey; }

    bool useClientSideCallbacks = true;
    std::string iosSdkKey, androidSdkKey;
};

/// An offer-wall network, which this build does not use.
struct FyberSDKSettings {
    static void Describe(TypeInfo<FyberSDKSettings>& type);

    const std::string& AppId() const { return androidAppId; }
    const std::string& SecurityToken() const { return androidSecurityToken; }

    std::string iosAppId, androidAppId;
    std::string iosSecurityToken, androidSecurityToken;
};

}  // namespace Quenvale::Ads
