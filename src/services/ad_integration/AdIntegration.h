#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/services/AdMediation.h"
#include "engine/services/Attribution.h"
#include "engine/time/DateTime.h"
#include "engine/time/Routine.h"
#include "services/ad_integration/AdValueRecords.h"

namespace Quenvale::Ads {

/// Starts the attribution service once a process, keeps its ad id and passes attribution changes to the analytics
/// service. Its ad-value bookkeeping belongs to another platform, and here is empty or answers constants.
class AdIntegration {
public:
    enum class BannerEventCallbacks { NONE = 0, CLICKED = 1, COLLAPSED = 2, EXPANDED = 4, LOADED = 8 };
    enum class InterstitialEventCallbacks { NONE = 0, LOADED = 1, HIDDEN = 2, CLICKED = 4, DISPLAYED = 8 };
    enum class RewardEventCallbacks {
        NONE = 0,
        LOADED = 1,
        HIDDEN = 2,
        CLICKED = 4,
        DISPLAYED = 8,
        RECEIVED_REWARD = 16
    };

    // Preference keys. Only the ad id is written.
    static constexpr const char* adjustAdidKey = "AdjustAdid";
    static constexpr const char* bannerKey = "AdBanner";
    static constexpr const char* interstitialKey = "AdInterstitial";
    static constexpr const char* rewardKey = "AdReward";
    static constexpr const char* firstCallKey = "AdFirstCall";
    static constexpr const char* lastConversionValueKey = "AdLastConversion";
    static constexpr const char* cachedData = "AdLibCachedData";

    // The ad-value server's addresses and the pieces of their queries.
    static std::string conversionTableURL();
    static std::string cpmTableURL();
    static std::string dataURL();
    static constexpr const char* cmpTableCountryURL = "?country=";
    static constexpr const char* platform = "?platform=";
    static constexpr const char* country = "country=";

    static AdIntegration& Instance();

    /// Starts the attribution service the first time, and ends in its first step. The masks are not used here.
    Routine Init(BannerEventCallbacks, InterstitialEventCallbacks, RewardEventCallbacks);

    /// The first id that the service ever gave.
    std::optional<std::string> GetAdjustAdid() const;

    /// Each listens to the mediation events of its mask, and does nothing on them.
    void SetupBannerCallbacks(BannerEventCallbacks mask);
    void SetupInterstitialCallbacks(InterstitialEventCallbacks mask);
    void SetupRewardCallbacks(RewardEventCallbacks mask);

    int GetBannerSeenCount() const;
    int GetInterstitialSeenCount() const;
    int GetRewardSeenCount() const;
    void SeenBannerAd() {}
    void SeenInterstitialAd() {}
    void SeenRewardAd() {}
    /// What the stored view counts are worth at the three rates.
    float GetRevenue() const;

    /// "1.2.3" is 1002003. Raises an error for more than three parts, or one that is no number.
    static int GetVersion(std::string_view version);

    bool IsTimespanValid() const { return false; }
    int GetConversionValue() const { return 0; }
    Task<> GetServerData() { co_return; }
    void GetCPM(std::string_view /*countryCode*/) {}
    /// Both only log that they were called.
    void SetMaxTracking(const MediationConfiguration& /*configuration*/);
    void SetMaxTracking(bool /*allowed*/);

    /// Tracking needs no authorisation here: tells the listener and then `action` true, at once.
    bool OnTrackingAuthorisationComplete(const std::function<void(bool)>& action);
    /// Always 3, which stands for authorised.
    int CheckATTStatus() const { return 3; }

    // The value of a thousand views.
    float bannerCPM = 1;
    float interstitialCpm = 22;
    float rewardCpm = 30;

    float appleCut = 0.3f;
    DateTime firstCallTime = DateTime::Min();
    TimeSpan timeSpan = TimeSpan::FromHours(24);
    std::map<std::string, float> currencyConversionLookup;
    std::optional<ResponseData> data;

    std::function<void(bool)> onTrackingAuthorisationComplete;
    std::function<void(const std::string&)> onAdjustIdReceived;

private:
    void StartAdjust();
    /// May be called on any thread.
    Task<> OnSession(const char* message, std::string adId);
    static void attributionChangedDelegate(const Attribution::Record& attribution);

    bool initStarted = false;
};

}  // namespace Quenvale::Ads
