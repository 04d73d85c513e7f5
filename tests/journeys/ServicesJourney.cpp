/*
 * Checks how the game gets on with ads, analytics, remote configuration and crash reports, by
 * setting the conditions from outside and reading the state, the log, the save and the data
 * folder. The largest test crosses every rewarded offer with every outcome of its ad: Approach
 * leads to the offer, TimesPaid reads the payment out of the save, and LeaveAndPlay makes sure
 * that a run can still be started. The others cover a failed offer's return, the order of startup,
 * the recorded events and the crash report.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "engine/base/Enum.h"
#include "engine/base/Strings.h"
#include "support/Journey.h"

using testing::HasSubstr;

namespace {

struct Services : Journey {
    // Runs before a test's body, so entries that a test stores itself are added on top of the
    // finished tutorial.
    Services() { StoreFinishedTutorial(); }
};

enum class Offer { DoubleChest, ShorterHatch, CharacterUnlock, Crab };
// Unfilled and DisplayFails are set by a command after the launch, Offline by a launch option.
// ClosedEarly differs from Watched just in how long the ad stays open.
enum class Outcome { Watched, ClosedEarly, Unfilled, DisplayFails, Offline };

class RewardedOffer : public Services, public testing::WithParamInterface<std::tuple<Offer, Outcome>> {
protected:
    /// Goes to the offer, and answers the control that takes it up.
    std::string Approach() {
        // Stops one tap short of the ad, so that the test can choose how long to wait after that
        // tap.
        switch (offer) {
            case Offer::DoubleChest:
                MoveClock(20 * 60);
                Tap("FishTank.CollectCoins");
                return "TreasureChestNotifier.CollectDouble";
            case Offer::ShorterHatch:
                Tap("Bar/Eggs");
                Tap("FishPodium.OnClick");
                return "HatchingUI.SkipButtonAction";
            case Offer::CharacterUnlock:
                Tap("Bar/Fish");
                // Turns the pages until the fish that is paid for with ads comes up, and gives up
                // after 20 swipes.
                for (int swipe = 0; swipe < 20 && FindButton(State(), "WatchAd").is_null(); ++swipe) {
                    Swipe({480, 280}, {60, 280});
                    StepSeconds(1);
                }
                return "CharacterSelect.PurchaseCharacterAds";
            case Offer::Crab: Tap("FishTank.CollectAdCrab"); return "PopupWindowUI.PopupConfirmed";
        }
        return {};
    }

    /// How many rewards the save holds.
    double TimesPaid() {
        if (offer == Offer::CharacterUnlock) return Stored("adsWatchedFor_Dragon").get<int>();
        // One doubled chest after twenty minutes is 40 coins, and one crab is 50. The division
        // keeps fractions, so a chest collected at 20 coins would show as 0.5 and not pass for 0
        // or 1.
        if (offer != Offer::ShorterHatch) return Amount("Coins") / (offer == Offer::Crab ? 50.0 : 40.0);
        const std::string tank = Stored("fishTankSave");
        // The reward moves the hatching time from 1:00 to 12:30. Any other time gives -1, which
        // matches no expectation, so a reward paid twice is noticed. The leading space keeps
        // 11:00:00 from being taken for 1:00:00.
        return tank.find(" 1:00:00 PM") != tank.npos ? 0 : (tank.find(" 12:30:00 PM") != tank.npos ? 1 : -1);
    }

    /// Back to the main menu and into a run.
    void LeaveAndPlay(bool paid) {
        // An unpaid chest must be on offer again, and is then collected without doubling. In every
        // other case no popup may be left.
        EXPECT_EQ(State()["popup"], offer == Offer::DoubleChest && !paid ? Json("DoubleChestCoins") : Json());
        if (!State()["popup"].is_null()) Tap("TreasureChestNotifier.Collect");
        // The hatch screen has to be left first, as the taps that follow need the bar or the main
        // menu.
        if (offer == Offer::ShorterHatch) Tap("HatchScreen/Back");
        if (FindButton(State(), "MainMenu.StartGame").is_null()) Tap("Bar/Home");
        Tap("MainMenu.StartGame");
        AwaitScreen("Game");
    }

    const Offer offer = std::get<0>(GetParam());
    const Outcome outcome = std::get<1>(GetParam());
};

}  // namespace

TEST_P(RewardedOffer, PaysOnceIfWatchedAndLeavesTheGamePlayable) {
    // Known starting values let TimesPaid tell a payment from what was there before.
    Store("adsWatchedFor_Dragon", 0);
    Store("fishTankSave", R"(0;{"unlockTimeStr":"1/31/2026 1:00:00 PM","eggRarity":2,"ID":0};)");
    // These outcomes end in a logged error, which is announced before the launch so that it counts
    // as expected.
    if (outcome == Outcome::Unfilled || outcome == Outcome::DisplayFails || outcome == Outcome::Offline)
        expectedErrors.emplace_back("encountered an error while playing");
    Launch(outcome == Outcome::Offline ? std::vector<std::string>{"--offline"} : std::vector<std::string>{});
    if (outcome == Outcome::Unfilled) Send("ads nofill");
    if (outcome == Outcome::DisplayFails) Send("ads displayfail");

    // Over three seconds are enough for the ad to earn its reward; after one second it is closed
    // too soon for that.
    Tap(Approach(), outcome == Outcome::Watched ? 3.2f : 1);
    const Json ad = State()["ad"];
    // An ad is on screen for exactly the two outcomes in which one could be shown.
    ASSERT_EQ(!ad.is_null(), outcome == Outcome::Watched || outcome == Outcome::ClosedEarly);
    EXPECT_EQ(TimesPaid(), outcome == Outcome::Watched ? 1 : 0) << "in the save, before the ad is closed";
    if (!ad.is_null()) TapAt(Centre(ad["close"]));

    // Long enough for a retry to find an ad, which must neither show nor pay.
    Send("ads fill");
    StepSeconds(8);
    EXPECT_TRUE(State()["ad"].is_null());
    EXPECT_EQ(TimesPaid(), outcome == Outcome::Watched ? 1 : 0);
    LeaveAndPlay(outcome == Outcome::Watched);
}

INSTANTIATE_TEST_SUITE_P(
    Services, RewardedOffer,
    testing::Combine(testing::Values(Offer::DoubleChest, Offer::ShorterHatch, Offer::CharacterUnlock, Offer::Crab),
                     testing::Values(Outcome::Watched, Outcome::ClosedEarly, Outcome::Unfilled, Outcome::DisplayFails,
                                     Outcome::Offline)),
    [](const auto& info) {
        // Builds names such as "DoubleChest_Watched", so a failure tells the offer and the
        // outcome. Four offers and five outcomes make 20 tests.
        return std::string(EnumName(std::get<0>(info.param))).append("_").append(EnumName(std::get<1>(info.param)));
    });

// The offer comes back once the popup window has closed, and a Play tapped in the meantime must not slip a run under
// it, where its ad would cover the sea.
TEST_F(Services, AnOfferThatFailsComesBackBeforeARunCanStart) {
    expectedErrors.emplace_back("encountered an error while playing");
    Launch();
    Send("ads nofill");
    MoveClock(20 * 60);
    Tap("FishTank.CollectCoins");
    // No wait here, because the moment to be tested is the short one in which the popup is gone
    // but its screen is still open. The assertion below confirms that it was caught.
    Tap("TreasureChestNotifier.CollectDouble", 0);
    const Json closing = State();
    ASSERT_TRUE(closing["popup"].is_null() && IsOn("Popups"));
    // Taps the place where Play was reported, whatever lies over it at the moment.
    TapAt(Centre(FindButton(closing, "MainMenu.StartGame").at("rect")));

    StepSeconds(1);
    const Json state = State();
    EXPECT_EQ(state["gameState"], "Menu");
    EXPECT_EQ(state["popup"], "DoubleChestCoins");
    EXPECT_TRUE(IsOn("MainMenu"));
    Tap("TreasureChestNotifier.Collect");
    Tap("MainMenu.StartGame");
    AwaitScreen("Game");
}

TEST_F(Services, StartInOrderAndAShortPlayLeavesItsEvents) {
    Launch();
    Tap("FishTank.CollectAdCrab");
    Tap("PopupWindowUI.PopupConfirmed", 3.2f);
    TapAt(Centre(State()["ad"]["close"]));
    Send("focus off");
    Quit();

    const std::string log = Log();
    std::size_t position = 0;
    for (const char* line :
         {"CALLING MaxSdk'S START!", "service is already active", "[Adjust] starting adjust",
          "FIREBASE ID: ", "RemoteConfig configured and ready!", "Fetching data...", "Sentry Enabled: False",
          "gameLoadName: AdController", "Fetch completed successfully!", "Remote data loaded and ready"}) {
        // Each search starts where the previous line was found, so the lines must come in this
        // order, though others may stand between them.
        position = log.find(line, position);
        ASSERT_NE(position, log.npos) << line;
    }
    for (const char* secret : {"not-a-real", "notatoken", "crashes.example"}) EXPECT_EQ(log.find(secret), log.npos);
    EXPECT_TRUE(Stored("AdjustAdid").is_string());

    std::vector<std::string> events;
    const std::string file = dataFolder.Read("analytics.jsonl");
    for (const std::string_view line : Strings::Split(Strings::Trim(file), '\n')) {
        const Json event = Json::parse(line);
        std::string& summary = events.emplace_back(event["name"]);
        // Names that end in "Event" must carry this parameter and all others must lack it. The
        // check comes before the summary is extended, while it still equals the name.
        EXPECT_EQ(event["params"].contains("deviceSpecifcID"), summary.ends_with("Event")) << line;
        // The fixed order of the keys gives summaries such as "adEvent RewardedVideo STARTED".
        for (const char* key : {"gameLoadName", "adType", "adStatus"}) {
            if (event["params"].contains(key)) summary += " " + event["params"].value(key, "");
        }
    }
    // The list has to match in full, so a missing, repeated or additional event fails as well.
    EXPECT_THAT(events, testing::ElementsAre("gameLoadEvent AnalyticsController", "gameLoadEvent AdController",
                                             "adjustAttribution", "adEvent RewardedVideo STARTED",
                                             "adEvent Interstitial STARTED", "adEvent RewardedVideo COMPLETED",
                                             "appSessionSuspended", "appSessionClosed"));
}

TEST_F(Services, ACrashLeavesAReportOnlyOnceTheRemoteSwitchIsActive) {
    const auto reportOfACrash = [this](std::vector<std::string> options) {
        Launch(std::move(options));
        // Ends the game with the signal of an abort, as a crash would, and the test reads empty
        // text as no report.
        Kill(SIGABRT);
        return dataFolder.Read("crash-1.txt");
    };
    EXPECT_EQ(reportOfACrash({}), "");
    dataFolder.Write("remote-config.json", R"({"sentry": true})");
    EXPECT_EQ(reportOfACrash({}), "") << "the launch that fetches the switch has gone by without it";
    // An offline launch leaves no report either, even though the switch was fetched by the launch
    // before. The online one that follows must write it.
    EXPECT_EQ(reportOfACrash({"--offline"}), "");

    const std::string report = reportOfACrash({});
    for (const char* line :
         {"release: tilvane-two-prod@2.2\n", "environment: production\n", "application_focused: TRUE\n",
          "application_paused: FALSE\n", "application_quitting: FALSE\n", "error: fatal signal SIGABRT\n"}) {
        EXPECT_THAT(report, HasSubstr(line));
    }
}
