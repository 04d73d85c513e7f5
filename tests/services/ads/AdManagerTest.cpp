/*
 * Shows ads of several kinds through the ad manager and checks the events, waiting periods,
 * settings and banners that follow. In the AdLibrary fixture, Show passes callbacks that write
 * their names into one string, so a test compares the order of events in one go. Tests either keep
 * the service that Start sets up or swap in NoAdsService, which runs a rewarded ad through to its
 * reward within the call. Time for the waiting periods comes from a simulated wall clock, not from
 * stepped frames.
 */
#include "engine/time/WallClock.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdsOverrides.h"
#include "services/ads/NoAdsService.h"
#include "support/ServicesTest.h"

using namespace Quenvale::Ads;
using enum AdType;

namespace {

struct AdLibrary : ServicesTest {
    AdLibrary() { Start(); }

    // Copies the pointer, not the text, so the name must outlive the callbacks, as a literal does.
    AdEventDel Noting(const char* name) {
        return [=, this](AdType, const std::string&) { heard = heard + name + " "; };
    }

    bool Show(AdType kind, const std::string& placement = "") {
        const AdCallbackEvents callbacks{Noting("error"),  Noting("opened"), Noting("started"), Noting("clicked"),
                                         Noting("closed"), Noting("ended"),  Noting("reward")};
        return Manager().ShowAd(kind, callbacks, placement);
    }

    void UseNoAds() {
        // The old services have to be closed first: setting up a second time over running ones
        // ends in an error.
        Manager().CloseAdServices();
        EXPECT_TRUE(Manager().SetupAdServicesAsync({}, {std::make_shared<NoAdsService>()})->Result());
    }

    static bool CanPlayAfter(AdType kind, double seconds) {
        // Moves the clock on from its present time, so successive calls add up.
        WallClock::Simulate(WallClock::Now() + TimeSpan::FromSeconds(seconds));
        return Manager().CanPlayAd(kind, "", false);
    }

    static AdManager& Manager() { return *AdManager::Instance(); }

    std::string heard;
};

struct AdWatcher : Component {
    static void Describe(TypeInfo<AdWatcher>& type) {
        type.Method("Hear", [](AdWatcher& self, AdEventArgs args) { self.heard = args; });
    }

    AdEventArgs heard;
};

using WiredAds = ServicesTest;

}  // namespace

TEST_F(WiredAds, AListenerFromContentHearsTheKindAndTheText) {
    // Has to come before the load, whose content names the type.
    Types::Add<AdWatcher>();
    Load(
        R"({"AdManager": {"AdWatcher": {}, "AdManager": {"adEvents": {"onAdOpened": [{"call": "AdWatcher.Hear", "with": {}}]}}}})");
    StepSeconds(1);
    AdManager::Instance()->ShowAd(Interstitial, {}, "");
    Step();
    const AdEventArgs& heard = At("Services/AdManager").Require<AdWatcher>().heard;
    EXPECT_EQ(heard.adType, Interstitial);
    EXPECT_EQ(heard.additional, "interstitialAd");
}

TEST_F(AdLibrary, AGivenServiceComesFirstAndItsEventsReachTheCallbacks) {
    EXPECT_TRUE(Manager().SetupAdServicesAsync()->HadError());
    UseNoAds();
    EXPECT_TRUE(Show(RewardedVideo));
    EXPECT_EQ(heard, "opened started closed ended reward ");
    EXPECT_FALSE(Manager().AreAdsPlaying() || Ads().CloseButton());

    EXPECT_FALSE(Show(Offerwall)) << "switched off in the settings";
    // One kind at a time can be asked about; a mask is refused and logged.
    EXPECT_FALSE(Manager().IsAdAvailable(RewardedVideo | Banner, "", false));
    EXPECT_EQ(Logged("with a mask of Ad Type values"), 1);
}

TEST_F(AdLibrary, BuffersHoldUntilExactlyTheirEndAndALongerOneSurvives) {
    UseNoAds();
    AdsOverrides::Instance()->SetSympatheticBufferPeriods(RewardedVideo, {{Interstitial, 30}});
    Show(Interstitial);
    Show(RewardedVideo);
    // The interstitial's own wait runs for 90 seconds, and the 30 that the rewarded ad asks for
    // must not shorten it.
    EXPECT_FALSE(CanPlayAfter(Interstitial, 89.5));
    EXPECT_TRUE(CanPlayAfter(Interstitial, 0.5));

    Show(RewardedVideo);
    EXPECT_FALSE(CanPlayAfter(Interstitial, 10));
    // Of the 30 seconds, 20 are left; with false the shorter period replaces them, and 5 seconds
    // later the ad can play.
    Manager().SetBufferPeriod(Interstitial, 5, false);
    EXPECT_TRUE(CanPlayAfter(Interstitial, 5));
}

TEST_F(AdLibrary, ASettingForSomeKindsLeavesTheOthersTheirs) {
    AdsOverrides& settings = *AdsOverrides::Instance();
    settings.SetAdBufferPeriod(RewardedVideo | Interstitial, 30);
    settings.SetAdBufferPeriod(Interstitial, 60);
    EXPECT_EQ(settings.GetAdTypeBufferPeriod(RewardedVideo), 30);
    EXPECT_EQ(settings.GetAdTypeBufferPeriod(Interstitial), 60);
    EXPECT_EQ(settings.GetAdTypeBufferPeriod(Banner), 0);
}

TEST_F(AdLibrary, AnInterstitialShowsForACallerThatAsksAndTheNextIsLoaded) {
    EXPECT_TRUE(Show(Interstitial));
    CloseAdAfter(4);
    EXPECT_EQ(heard, "opened started closed ended ");
    StepSeconds(1);
    EXPECT_TRUE(Manager().IsAdAvailable(Interstitial, "", false));
}

TEST_F(AdLibrary, TheBannerThatWasCreatedIsTheOneHiddenAndDestroyed) {
    EXPECT_TRUE(Show(Banner, "ownUnit"));
    EXPECT_FALSE(Show(Banner));
    StepSeconds(1);
    const Ref<SceneObject> banner = At("Canvas").Child(0);
    EXPECT_TRUE(banner->IsActive());
    EXPECT_TRUE(Manager().SetBannerState(false, {}, ""));
    EXPECT_FALSE(banner->IsActive());

    Show(Banner);
    finger.Tap({270, 30});
    CloseAdAfter(0.1f);
    // Showing a banner is silent; the tap is heard first, then the events of the ad it opens.
    EXPECT_EQ(heard, "clicked opened started closed ended ");
    Manager().CloseAdServices();
    Step();
    EXPECT_FALSE(banner);
}

TEST_F(AdLibrary, ABannerThatFailsToLoadIsAnErrorAndNoCompletion) {
    const std::size_t eventsBefore = Sent("adEvent").size();
    Ads().SetBehaviour(LocalAdMediation::Behaviour::NoFill);
    Show(Banner);
    StepSeconds(1);
    EXPECT_EQ(heard, "error ");
    EXPECT_EQ(Logged("Ad service [Quenvale.Ads.MaxAdsService] encountered an error while playing a Banner ad"), 1);
    EXPECT_FALSE(Manager().IsAdPlaying(Banner));
    // Ad events may have been sent before this test's banner, so only the change in their number
    // is checked.
    EXPECT_EQ(Sent("adEvent").size(), eventsBefore);
}
