/*
 * Drives ad requests from the call to their callbacks, with a local mediation whose behaviour the
 * tests set, and checks sound, input and retries along the way. The RewardedAds fixture turns each
 * callback into a word in one string, which Heard empties as it hands it over, so a check sees
 * which callbacks ran since the last one and in what order. After Load the launch is still going
 * on, and requests for rewarded ads fail until it has ended. The last tests cover the attribution
 * id, version numbers and the fetching of remote settings.
 */
#include <filesystem>

#include "engine/audio/Sound.h"
#include "engine/preferences/Preferences.h"
#include "services/AdController.h"
#include "services/ad_integration/AdIntegration.h"
#include "services/ads/AdManager.h"
#include "support/ServicesTest.h"

using namespace Quenvale::Ads;
using Behaviour = LocalAdMediation::Behaviour;

namespace {

struct RewardedAds : ServicesTest {
    void Ask() {
        AdController::ShowRewardedAd([this] { heard += "success "; }, [this] { heard += "failure "; },
                                     [this] { heard += "cancel "; });
    }

    void AskForAnInterstitial() {
        AdController::ShowIntersitialAd([this] { heard += "success "; }, [this] { heard += "failure "; });
    }

    std::string Heard() { return std::exchange(heard, ""); }

    std::string heard;
};

using AttributionStart = ServicesTest;
using RemoteSwitches = ServicesTest;

}  // namespace

TEST_F(RewardedAds, OnlyAWatchedAdPaysAndOnlyADisplayedOneMutes) {
    Load();
    Ask();
    EXPECT_EQ(Heard(), "failure ") << "before the launch has ended";
    StepSeconds(1);
    EXPECT_FALSE(Sound::IsMuted());

    Ask();
    Ask();
    EXPECT_EQ(Heard(), "failure ") << "the second of two requests";
    Step();
    EXPECT_TRUE(Sound::IsMuted());
    StepSeconds(5);
    EXPECT_EQ(Heard(), "success ") << "with the finished ad still up";
    EXPECT_TRUE(Sound::IsMuted()) << "until the finished ad is closed";
    // Closing a finished ad still calls cancel, so one request can hear success and then cancel.
    CloseAdAfter(0);
    EXPECT_EQ(Heard(), "cancel ");

    StepSeconds(1);
    EXPECT_FALSE(Sound::IsMuted());
    Ask();
    CloseAdAfter(2.5f);
    EXPECT_EQ(Heard(), "cancel ");
    EXPECT_FALSE(Sound::IsMuted());

    bool mutedAtCancel = false;
    StepSeconds(1);
    AdController::ShowRewardedAd({}, {}, [&] { mutedAtCancel = Sound::IsMuted(); });
    CloseAdAfter(4);
    EXPECT_TRUE(mutedAtCancel) << "the cancel callback comes before the sound";
    EXPECT_FALSE(Sound::IsMuted());
}

TEST_F(RewardedAds, AnAdThatFailsToDisplayOrIsRefusedFailsItsRequest) {
    Start();
    Ads().SetBehaviour(Behaviour::DisplayFail);
    Ask();
    StepSeconds(1);
    EXPECT_EQ(Heard(), "failure ");

    // This lets the controller's own test through and stops the show that follows it.
    int tests = 0;
    AdManager::Instance()->OnExternalTestAdUsability().Add([&](AdType, const std::string&) { return ++tests == 1; });
    Ask();
    EXPECT_EQ(Heard(), "failure ");
    EXPECT_EQ(Logged("Unable to play ad"), 1);
}

TEST_F(RewardedAds, RetriesBackOffAndOnlyLoad) {
    Start();
    std::vector<int> waits;
    int frames = 0;
    // Frames are counted from one failed load to the next, at 60 a second. The waits double from 2
    // to 64 seconds and stay there.
    Ads().rewarded.loadFailed.Add([&](const auto&...) { waits.push_back(std::exchange(frames, 0) / 60); });
    Ads().SetBehaviour(Behaviour::NoFill);
    Ask();
    // The longest wait, 64 * 60 = 3840 frames, stays under 5000, a bound that ends the loop if the
    // retries stop.
    for (; waits.size() < 8 && frames < 5000; ++frames) Step();
    EXPECT_EQ(waits, (std::vector{0, 2, 4, 8, 16, 32, 64, 64}));

    // An ad that some other load brings in waits for a request, however many retries come by.
    Ads().SetBehaviour(Behaviour::Fill);
    AdManager::Instance()->LoadAd(AdType::RewardedVideo, "");
    StepSeconds(130);
    EXPECT_EQ(Heard(), "failure ");
    EXPECT_FALSE(Ads().CloseButton());
    EXPECT_TRUE(AdManager::Instance()->IsAdAvailable(AdType::RewardedVideo, "", false));
}

TEST_F(RewardedAds, ARetryThatComesWhileAnAdShowsDoesNotCostItsReward) {
    Start();
    Ads().SetBehaviour(Behaviour::NoFill);
    Ask();
    StepSeconds(0.5f);
    Ads().SetBehaviour(Behaviour::Fill);
    Ask();
    StepSeconds(0.5f);
    Ask();
    // The retry of the first failure falls due about two seconds after it, while the third
    // request's ad is up, and the reward must still come.
    CloseAdAfter(4);
    EXPECT_EQ(Heard(), "failure failure success cancel ");
}

TEST_F(RewardedAds, TheCardTakesAllInput) {
    Start();
    int clicks = 0;
    Ads().rewarded.clicked.Add([&](const MediatedAd&) { ++clicks; });
    Ask();
    Input::ReportKey(Key::Escape, true);
    finger.Down({270, 480});
    EXPECT_FALSE(Input::KeyIsHeld(Key::Escape) || Input::PointerIsHeld());
    finger.Up();
    EXPECT_EQ(clicks, 1);

    CloseAdAfter(0);
    // The game sees no leftover release from the card, but the next press in the same place
    // reaches it.
    EXPECT_FALSE(Input::PointerWentUp());
    finger.Down({270, 480});
    EXPECT_TRUE(Input::PointerIsHeld());
}

// The ad library loads an interstitial at launch by its own settings, and the request hears of that load.
TEST_F(RewardedAds, AnInterstitialRequestSucceedsAtOnceShowsNothingAndSucceedsAgainWhenTheLibraryLoadsOne) {
    Load();
    AskForAnInterstitial();
    EXPECT_EQ(Heard(), "success ");
    StepSeconds(1);
    EXPECT_EQ(Heard(), "success ");
    EXPECT_FALSE(Ads().CloseButton());
}

TEST_F(RewardedAds, AnInterstitialRequestFailsWhenTheLibrarysLoadFailsAndSucceedsAtTheRetry) {
    Ads().SetBehaviour(Behaviour::NoFill);
    Load();
    AskForAnInterstitial();
    EXPECT_EQ(Heard(), "success ");
    StepSeconds(1);
    EXPECT_EQ(Heard(), "failure ");
    StepSeconds(2);
    // Loads still find no ad here, so this success does not mean that one is ready.
    EXPECT_EQ(Heard(), "success ");
}

TEST_F(AttributionStart, KeepsTheFirstIdItWasGiven) {
    Preferences::SetString("AdjustAdid", "earlier");
    std::string told;
    AdIntegration::Instance().onAdjustIdReceived = [&](const std::string& id) { told += id; };
    Start();
    EXPECT_EQ(Logged("Adjust successfully created session"), 1);
    EXPECT_EQ(told, "earlier");
    EXPECT_EQ(AdIntegration::Instance().GetAdjustAdid(), "earlier");
    // The callback holds a reference to the local string, so it must not stay behind when the test
    // ends.
    AdIntegration::Instance().onAdjustIdReceived = {};

    // Each part takes three decimal places: 1, 2 and 3 give 1,002,003. Missing parts count as zero
    // and a leading space is allowed, but a fourth part or a word throws.
    EXPECT_EQ(AdIntegration::GetVersion(" 1.2.3"), 1'002'003);
    EXPECT_EQ(AdIntegration::GetVersion("4"), 4'000'000);
    EXPECT_THROW(AdIntegration::GetVersion("1.2.3.4"), Quenvale::InvalidOperationError);
    EXPECT_THROW(AdIntegration::GetVersion("1.two"), Quenvale::FormatError);

    AdIntegration::Instance().SetMaxTracking(MediationConfiguration());
    AdIntegration::Instance().SetMaxTracking(false);
    EXPECT_EQ(Logged("14.5 Set max tracking"), 2);
}

TEST_F(RemoteSwitches, FetchedValuesAreCalledReadyWhenTheirActivationEndsHoweverItEnds) {
    dataFolder.Write("remote-config.json", R"({"sentry": true})");
    // A directory sits at the path of the active settings, so the activation fails; the data must
    // be reported ready all the same.
    std::filesystem::create_directory(dataFolder.Path() + "/remote-config.active.json");
    Start();
    StepSeconds(1);
    EXPECT_EQ(Logged("Fetch completed successfully!"), 1);
    EXPECT_EQ(Logged("Remote data loaded and ready (last fetch time "), 1) << "after an activation that failed";
}
