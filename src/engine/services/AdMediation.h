#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/device/Device.h"
#include "engine/math/Color.h"

/// The ad that an event is about.
struct MediatedAd {
    std::string ToString() const { return "[Ad unit: " + adUnitId + ", placement: " + placement + "]"; }

    std::string adUnitId;
    std::string placement = {};
};

struct MediationError {
    std::string ToString() const { return "[Error " + std::to_string(code) + ": " + message + "]"; }

    int code = 0;
    std::string message;
};

struct MediationReward {
    std::string ToString() const { return "Reward: " + std::to_string(amount) + " " + label; }

    int amount = 0;
    std::string label;
};

/// What the mediation service tells of itself once it has started. Nothing in the game reads any of it.
struct MediationConfiguration {};

/// The service that finds and shows ads, each by its ad unit's id. Events are raised on the main thread, never from
/// inside the call that causes them.
class AdMediation : public Device {
public:
    /// The kinds of ad that cover the screen.
    enum class Format { Rewarded, Interstitial };
    enum class BannerPosition { BottomCentre };

    struct AdEvents {
        Event<const MediatedAd&> loaded, clicked, revenuePaid;
        /// Carries the ad unit's id.
        Event<const std::string&, const MediationError&> loadFailed;
    };

    struct FullScreenEvents : AdEvents {
        Event<const MediatedAd&> displayed, hidden;
        Event<const MediatedAd&, const MediationError&> displayFailed;
    };

    struct RewardedEvents : FullScreenEvents {
        /// Raised once the ad has been watched to its end, which may be long before `hidden`.
        Event<const MediatedAd&, const MediationReward&> rewardReceived;
    };

    struct BannerEvents : AdEvents {
        Event<const MediatedAd&> expanded, collapsed;
    };

    virtual void SetKey(const std::string& key) = 0;
    /// Loads that were asked for earlier wait for this.
    virtual void Start() = 0;
    virtual void SetVerboseLogging(bool verbose) = 0;
    virtual void SetTestDevices(const std::vector<std::string>& advertisingIds) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual std::string Version() const = 0;

    virtual void Load(Format format, const std::string& adUnitId) = 0;
    virtual bool IsReady(Format format, const std::string& adUnitId) const = 0;
    /// Uses up the loaded ad. Ends in `displayed` and later `hidden`, or in `displayFailed`.
    virtual void Show(Format format, const std::string& adUnitId, const std::string& placement) = 0;

    /// Starts loading a banner, which stays hidden until it is shown.
    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void SetBannerBackground(const std::string& adUnitId, Color color) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;

    Event<> initialised;
    RewardedEvents rewarded;
    FullScreenEvents interstitial;
    BannerEvents banner;
};
