/*
 * Registers the fields of the three ad network records with the reflection layer, so that code
 * working through TypeInfo can reach them by name. Each Describe pairs a text name with a member
 * pointer and touches no record's values. AdsOverrides holds one record of each type as a field of
 * its own.
 */
#include "services/ads/AdSdkSettings.h"

#include "engine/reflect/TypeInfo.h"

namespace Quenvale::Ads {

// Both platforms' values are registered, although the record's accessors return the Android ones
// alone. A member without a line here would be unknown to TypeInfo.
void MaxSDKSettings::Describe(TypeInfo<MaxSDKSettings>& type) {
    type.Field("useVerboseLogging", &MaxSDKSettings::useVerboseLogging);
    type.Field("iosSdkKey", &MaxSDKSettings::iosSdkKey);
    type.Field("androidSdkKey", &MaxSDKSettings::androidSdkKey);
    type.Field("iosRewardedAdUnitID", &MaxSDKSettings::iosRewardedAdUnitID);
    type.Field("androidRewardedAdUnitID", &MaxSDKSettings::androidRewardedAdUnitID);
    type.Field("iosInterstitialAdUnitID", &MaxSDKSettings::iosInterstitialAdUnitID);
    type.Field("androidInterstitialAdUnitID", &MaxSDKSettings::androidInterstitialAdUnitID);
    type.Field("iosBannerAdUnitID", &MaxSDKSettings::iosBannerAdUnitID);
    type.Field("androidBannerAdUnitID", &MaxSDKSettings::androidBannerAdUnitID);
    type.Field("iosTestDeviceAdvertisingIdentifiers", &MaxSDKSettings::iosTestDeviceAdvertisingIdentifiers);
    type.Field("androidTestDeviceAdvertisingIdentifiers", &MaxSDKSettings::androidTestDeviceAdvertisingIdentifiers);
}

void IronSourceSDKSettings::Describe(TypeInfo<IronSourceSDKSettings>& type) {
    type.Field("useClientSideCallbacks", &IronSourceSDKSettings::useClientSideCallbacks);
    type.Field("iosSdkKey", &IronSourceSDKSettings::iosSdkKey);
    type.Field("androidSdkKey", &IronSourceSDKSettings::androidSdkKey);
}

// Identifies the app by an id and a security token per platform, where the other two records carry
// an SDK key.
void FyberSDKSettings::Describe(TypeInfo<FyberSDKSettings>& type) {
    type.Field("iosAppId", &FyberSDKSettings::iosAppId);
    type.Field("androidAppId", &FyberSDKSettings::androidAppId);
    type.Field("iosSecurityToken", &FyberSDKSettings::iosSecurityToken);
    type.Field("androidSecurityToken", &FyberSDKSettings::androidSecurityToken);
}

}  // namespace Quenvale::Ads
