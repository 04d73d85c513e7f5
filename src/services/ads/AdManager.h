#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "core/Quenvale/Events/EventAccess.h"
#include "core/Quenvale/Management/FeatureAttributes.h"
#include "core/Quenvale/Objects/SerialisableInterface.h"
#include "core/Quenvale/Singleton/MonoSingleton.h"
#include "engine/scene/WiredEvent.h"
#include "engine/time/DateTime.h"
#include "services/ads/IAdService.h"

namespace Quenvale::Ads {

enum class AdEventType { AdError, AdOpened, AdStarted, AdClicked, AdClosed, AdEnded, AdReward };

/// What a wired method hears of an event if it takes this; content wires it `"with": {}`.
struct AdEventArgs {
    static void Describe(TypeInfo<AdEventArgs>&) {}

    AdType adType{};
    std::string additional;
};

/// The callbacks that go with one show. They stay until the next show of the same kind.
struct AdCallbackEvents {
    static const AdCallbackEvents Empty;

    AdEventDel onAdError = {}, onAdOpened = {}, onAdStarted = {}, onAdClicked = {}, onAdClosed = {}, onAdEnded = {},
               onAdReward = {};
};

/// Decides whether an ad may show, shows it through the first service that supports its kind, and passes the services'
/// events on. `AdsOverrides` tunes it.
class AdManager : public Singleton::MonoSingleton<AdManager> {
public:
    using Services = std::vector<std::shared_ptr<IAdService>>;
    using SetupResult = Async::AsyncResult<bool>;
    using Callbacks = std::optional<AdCallbackEvents>;
    using AdServiceInterface = Objects::SerialisableInterface<IAdService>;
    /// Takes the kind and the placement, and vetoes the ad by answering false. It equals only its copies.
    class TestAdUsabilityFunc {
    public:
        TestAdUsabilityFunc() = default;

        template <class Test>
        requires std::is_invocable_r_v<bool, Test&, AdType, const std::string&> TestAdUsabilityFunc(Test test)
            : test([test](AdType adType, const std::string& placement, bool& usable) mutable {
                  usable = test(adType, placement);
              }) {}

        bool operator()(AdType adType, const std::string& placement) const {
            bool usable = true;
            if (test) test(adType, placement, usable);
            return usable;
        }
        explicit operator bool() const { return static_cast<bool>(test); }
        bool operator==(const TestAdUsabilityFunc&) const = default;

    private:
        Listener<AdType, const std::string&, bool&> test;
    };

    /// The library's build-time features.
    enum class AdsFeatures { MaxAds };
    static constexpr Management::FeatureDefineOptionsAttribute kFeatureOptions{"What the ad library is built with",
                                                                               "Ads"};
    static constexpr Management::FeatureSymbolDefinitionAttribute kFeatureSymbols[] = {
        {"QV_ADS_MEDIATION", "Build in the mediation service", "MaxAds"}};

    /// An event whose listeners come from content as well as from code.
    struct AdEvt : AdServiceEvent {
        void ReadJson(const JsonReader& json) { wired.ReadJson(json); }
        void Relink(const LinkMap& links) { wired.Relink(links); }

        WiredEvent wired;
    };

    struct PersistentAdEvents {
        static void Describe(TypeInfo<PersistentAdEvents>& type);

        AdEvt onAdError, onAdOpened, onAdStarted, onAdClicked, onAdClosed, onAdEnded, onAdReward;
    };

    static void Describe(TypeInfo<AdManager>& type);

    bool Initialise() override;
    void Shutdown() override;

    /// Sets up the given services, then the one that content links, then the mediation service. The result has
    /// completed on return: false if a service failed to start, and with an error if services are set up already.
    std::shared_ptr<SetupResult> SetupAdServicesAsync(const std::optional<AdManagerSettings>& settings = {},
                                                      const Services& services = {});
    void CloseAdServices();

    bool IsSetup() const { return !adServices.empty(); }
    bool AreAdsReady() const { return areAdsReady; }
    void SetAreAdsReady(bool value) { areAdsReady = value; }
    bool AreAdsPlaying() const { return activeAdsMask != AdType{}; }
    bool IsAdPlaying(AdType mask) const { return HasFlag(activeAdsMask, mask); }

    /// Whether an ad of that one kind is loaded. If not, `loadAd` starts a load, which does not change the answer.
    bool IsAdAvailable(AdType adType, const std::string& placement, bool loadAd);
    /// True when a load was started, which it is not for an ad that is there already.
    bool LoadAd(AdType adType, const std::string& placement);
    /// Available, not vetoed and outside its buffer period.
    bool CanPlayAd(AdType adType, const std::string& placement, bool loadAd);

    bool ShowAd(AdType adType, const Callbacks& callbacks, const std::string& placement);
    bool SetBannerState(bool state, const Callbacks& callbacks, const std::string& placement);
    void SetBannerStateUI(bool state) { SetBannerState(state, std::nullopt, ""); }

    /// Null when no service supports the kind.
    std::shared_ptr<AdRewardResult> GetAdRewardAsync(AdType adType);

    /// The first service of that class, or null.
    template <class TAdService>
    TAdService* GetAdService() const {
        for (const ServiceEntry& entry : adServices) {
            if (auto* found = dynamic_cast<TAdService*>(entry.link.Interface())) return found;
        }
        return nullptr;
    }

    /// Blocks the kinds of the mask for `seconds` from now. With `checkLongerBuffer` a longer running block stays.
    void SetBufferPeriod(AdType mask, float seconds, bool checkLongerBuffer);

    AdServiceEvent& OnAdError() { return adEvents.onAdError; }
    AdServiceEvent& OnAdOpened() { return adEvents.onAdOpened; }
    AdServiceEvent& OnAdStarted() { return adEvents.onAdStarted; }
    AdServiceEvent& OnAdClicked() { return adEvents.onAdClicked; }
    AdServiceEvent& OnAdClosed() { return adEvents.onAdClosed; }
    AdServiceEvent& OnAdEnded() { return adEvents.onAdEnded; }
    AdServiceEvent& OnAdReward() { return adEvents.onAdReward; }

    /// The outside tests, run in the order added up to the first veto. Removing one takes out the latest equal one.
    Events::EventAccess<AdManager, TestAdUsabilityFunc> OnExternalTestAdUsability() {
        return {*this, &AdManager::AddOnExternalTestAdUsability, &AdManager::RemoveOnExternalTestAdUsability};
    }

private:
    void AddOnExternalTestAdUsability(TestAdUsabilityFunc test) { onTestAd.push_back(std::move(test)); }
    void RemoveOnExternalTestAdUsability(const TestAdUsabilityFunc& test);

    enum class Availability { Available, Loading, Unavailable };

    /// A service of the scene is only linked, and may go away; any other is kept alive here.
    struct ServiceEntry {
        std::shared_ptr<IAdService> owned;
        AdServiceInterface link;
    };

    /// The way of one event from a service, through its handler, to the callbacks and listeners.
    struct Relay {
        AdServiceEvent IAdService::*source;
        void (AdManager::*handler)(AdType, const std::string&);
        AdEventDel AdCallbackEvents::*callback;
        AdEvt PersistentAdEvents::*event;
    };

    static constexpr std::array AD_VALUES{AdType::RewardedVideo, AdType::Interstitial, AdType::Banner,
                                          AdType::Offerwall};
    /// In the order of `AdEventType`.
    static const std::array<Relay, 7> kRelays;

    static std::vector<AdType> ForAdsInMask(AdType mask);

    Routine InitialiseAdService_CR(AdManagerSettings settings, std::shared_ptr<SetupResult> callback);
    void LoadInitialAds();

    IAdService* GetSupportedAdService(AdType adType) const;
    /// The supporting service, provided that the manager is set up and the argument is one enabled kind.
    IAdService* UsableService(AdType adType);
    Availability CheckAvailability(AdType adType, const std::string& placement, bool loadAd);
    bool ShouldPlayAd(AdType adType, const std::string& placement);
    bool StartShow(AdType adType, const Callbacks& callbacks, const std::string& placement);
    void SetAdActiveState(AdType mask, bool state);

    void AdErrorCallback(AdType adType, const std::string& additional);
    void AdOpenedCallback(AdType adType, const std::string& additional);
    void AdStartedCallback(AdType adType, const std::string& additional);
    void AdClickedCallback(AdType adType, const std::string& additional);
    void AdClosedCallback(AdType adType, const std::string& additional);
    void AdEndedCallback(AdType adType, const std::string& additional);
    void AdRewardCallback(AdType adType, const std::string& additional);
    void RaiseEvent(AdEventType event, AdType adType, const std::string& additional);

    /// In order of priority; empty unless set up.
    std::vector<ServiceEntry> adServices;
    AdType activeAdsMask{};
    std::map<AdType, AdCallbackEvents> temporaryCallbacks;
    std::vector<TestAdUsabilityFunc> onTestAd;
    /// When each kind last ended, in UTC; shifted to make a forced block end on time.
    std::map<AdType, DateTime> previousAdTimestamp;
    bool setupAdsOnInit = true;
    AdServiceInterface externalAdService;
    PersistentAdEvents adEvents;
    bool areAdsReady = false;
};

}  // namespace Quenvale::Ads
