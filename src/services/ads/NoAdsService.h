#pragma once

#include "services/ads/IAdService.h"

namespace Quenvale::Ads {

/// Serves every kind without showing anything: each ad plays out its events at once, rewards included.
class NoAdsService final : public IAdService {
public:
    bool Initialise(const AdServiceSettings&) override { return true; }
    void Shutdown() override {}

    bool IsAdSupported(AdType) const override { return true; }
    bool IsAdAvailable(AdType, const std::string&) const override { return true; }
    bool LoadAd(AdType, const std::string&) override { return true; }
    bool ShowAd(AdType adType, const std::string& placement) override;
    void HideBanner() override;
    std::shared_ptr<AdRewardResult> GetAdRewardAsync(AdType adType) override;
};

}  // namespace Quenvale::Ads
