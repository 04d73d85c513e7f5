#pragma once

#include <vector>

#include "core/Quenvale/Objects/GenericMapping.h"
#include "core/Quenvale/Singleton/ScriptableSingleton.h"
#include "services/ads/AdSdkSettings.h"
#include "services/ads/AdType.h"

namespace Quenvale::Ads {

/// The ad library's settings. A key may be a mask, and a lookup takes the first entry that shares a kind with its
/// argument. Times are in seconds.
class AdsOverrides : public Singleton::ScriptableSingleton<AdsOverrides> {
public:
    using AdEnabledMapping = Objects::GenericMapping<AdType, bool>;
    using AdTimeMapping = Objects::GenericMapping<AdType, float>;

    /// When an ad of a `primary` kind closes, each benefactor's kinds are blocked for its time.
    struct SympathyAdTimeMapping {
        static void Describe(TypeInfo<SympathyAdTimeMapping>& type);

        AdType primary{};
        std::vector<AdTimeMapping> benefactors;
    };

    static constexpr Singleton::ScriptableSingletonAttribute kDescriptor{.ResourcesPath = "Quenvale/Ads/AdsOverrides",
                                                                         .DuplicateAsset = true};

    static void Describe(TypeInfo<AdsOverrides>& type);

    bool IsAdTypeEnabled(AdType adType) const;
    /// How long after an ad of the kind ended the next may play.
    float GetAdTypeBufferPeriod(AdType adType) const;
    /// Null when no entry covers the kind.
    const std::vector<AdTimeMapping>* GetSympatheticBufferPeriods(AdType adType) const;

    void SetAdEnabledState(AdType adType, bool state);
    void SetAdBufferPeriod(AdType adType, float buffer);
    /// An earlier entry that also covers other kinds stays, and goes on answering for all of its own.
    void SetSympatheticBufferPeriods(AdType adType, std::vector<AdTimeMapping> buffers);

    /// Loaded once the services are set up.
    AdType initialLoadAds = AdType::RewardedVideo | AdType::Interstitial;
    /// These load the next ad when one closes.
    AdType reloadOnCloseAds = AdType::RewardedVideo | AdType::Interstitial;
    MaxSDKSettings maxSdkSettings;
    IronSourceSDKSettings ironSourceSdkSettings;
    FyberSDKSettings fyberSdkSettings;

private:
    bool defaultAdEnabledState = true;
    std::vector<AdEnabledMapping> specificAdEnabledStates{{AdType::Offerwall, false}};
    float defaultAdBufferPeriod = 0;
    std::vector<AdTimeMapping> specificAdBufferPeriod{{AdType::Interstitial, 90}};
    std::vector<SympathyAdTimeMapping> sympathyAdBufferPeriods;
};

}  // namespace Quenvale::Ads
