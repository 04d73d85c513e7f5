#pragma once

#include <memory>
#include <string>

#include "core/Quenvale/Async/AsyncResult.h"
#include "engine/base/Event.h"
#include "services/ads/AdType.h"

namespace Quenvale::Ads {

/// Hears the kind of ad and a text that depends on the event and the service: an ad unit's id, an error, a reward or a
/// placement.
using AdEventDel = Listener<AdType, const std::string&>;
using AdServiceEvent = Event<AdType, const std::string&>;

struct AdReward {
    std::string id;
    double currencyAmount = 0;
    std::string currencyName;
};

using AdRewardResult = Async::AsyncResult<AdReward>;

struct AdManagerSettings {
    std::string userId;
};

struct AdServiceSettings {
    AdManagerSettings managerSettings;
    bool hasTrackingConsent = false;
};

/// A source of ads for the `AdManager`.
class IAdService {
public:
    virtual ~IAdService() = default;

    /// True when the service is ready for use.
    virtual bool Initialise(const AdServiceSettings& settings) = 0;
    virtual void Shutdown() = 0;

    virtual bool IsAdSupported(AdType adType) const = 0;
    /// An ad of the kind is loaded and can be shown now.
    virtual bool IsAdAvailable(AdType adType, const std::string& placement) const = 0;
    /// True when a load was started.
    virtual bool LoadAd(AdType adType, const std::string& placement) = 0;
    /// True when the show was started.
    virtual bool ShowAd(AdType adType, const std::string& placement) = 0;
    virtual void HideBanner() = 0;
    virtual std::shared_ptr<AdRewardResult> GetAdRewardAsync(AdType adType) = 0;

    AdServiceEvent OnAdError;
    AdServiceEvent OnAdOpened;  ///< It is on screen but not yet playing.
    AdServiceEvent OnAdStarted;
    AdServiceEvent OnAdClicked;
    AdServiceEvent OnAdClosed;
    AdServiceEvent OnAdEnded;
    AdServiceEvent OnAdReward;  ///< The reward may be given.
};

}  // namespace Quenvale::Ads
