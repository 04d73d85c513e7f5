/*
 * Plays the tutorial from a new player's start to its end and disturbs it once at each screen: by
 * a quit, a kill, lost focus, the back key or a clock set back. PlayToTheEnd reads the state anew
 * on every pass, records each new tutorial key in `seen`, and either interrupts or makes one move.
 * ExpectEachGiftOnceAndAPlayableGame has to come after it, since it counts those keys and checks
 * what the save then holds. The last two tests drive the first run by hand instead.
 */
#include <algorithm>
#include <set>

#include "engine/base/Error.h"
#include "support/Journey.h"

namespace {

constexpr std::size_t kScreenCount = 19;

class TutorialJourney : public Journey {
protected:
    /// Plays as a new player would, and calls `interrupt` the first time each screen is up.
    void PlayToTheEnd(const std::function<void()>& interrupt) {
        Launch();
        for (int move = 0; Stored("FTUE_Finished_All") != 1; ++move) {
            const Json state = State();
            if (move > 1500) throw Error("The tutorial is stuck at {}", state["tutorial"].dump());

            const Json& tutorial = state["tutorial"];
            // insert reports true only for a new key. The set outlives a relaunch, so a screen
            // that comes up again after a kill is played on; interrupting it each time could go on
            // until the move limit.
            if (!tutorial.is_null() && seen.insert(tutorial["key"]).second) {
                StepSeconds(0.5f);
                interrupt();
            } else {
                MakeAMove(state);
            }
            StepSeconds(0.5f);
        }
    }

    /// Answers a popup, taps what is pointed at, or lets the fish starve.
    void MakeAMove(const Json& state) {
        // A state that matches no branch gets no input, and the caller's half second of waiting
        // lets the run go on.
        if (state["popup"] == "FTUE") {
            Tap("Popups/Content/FTUE/Window/Confirm");
        } else if (state["popup"] == "AdCrab") {
            Tap("PopupWindowUI.PopupCancelled");
        } else if (state["popup"] == "SingleOption") {
            Tap("PopupWindowUI.PopupConfirmed");
        } else if (!state["tutorial"].is_null() && !state["tutorial"]["focus"].is_null()) {
            TapAt(Centre(state["tutorial"]["focus"]));
        }
    }

    void ExpectEachGiftOnceAndAPlayableGame(int earnedByTheFish = 100) {
        StepSeconds(1);
        const Json state = State();
        EXPECT_EQ(seen.size(), kScreenCount);
        EXPECT_EQ(state["tutorial"], nullptr);
        EXPECT_FALSE(IsOn("FTUE"));

        // One egg was hatched, one chest paid for one pack of food, and some of that was eaten.
        EXPECT_EQ(std::ranges::count(Stored("unlockedCharacters").get<std::string>(), ';'), 2);
        // Each egg is saved as a JSON object after the tank's level, so no brace means that no egg
        // is left.
        EXPECT_EQ(std::ranges::count(Stored("fishTankSave").get<std::string>(), '{'), 0);
        EXPECT_EQ(Amount("EggEXP"), 0);
        EXPECT_GE(Amount("Coins"), earnedByTheFish);
        EXPECT_LT(Amount("Coins"), 200);
        EXPECT_LT(Amount("FishFood"), 100);

        // After a relaunch the last screen points at the main menu's own button, which starts the run itself.
        if (state["gameState"] == "Menu") Tap("MainMenu.StartGame");
        AwaitScreen("Game");
        Tap("HUD.Pause");
        Tap("PauseMenu.Exit");
        Quit();
    }

    std::set<std::string> seen;
};

TEST_F(TutorialJourney, LeadsANewPlayerWhoCanReachNothingElse) {
    PlayToTheEnd([&] {
        StepSeconds(2);
        const Json before = State();
        EXPECT_LE(before["buttons"].size(), before["popup"] == "DoubleChestCoins" ? 2u : 1u) << before["tutorial"];

        if (before["tutorial"]["focus"].is_null()) return;
        const Vec2 hole = Centre(before["tutorial"]["focus"]);
        // The swipe heads for the farther side to stay on the screen: from x = 400 it ends at 150,
        // from 100 at 350.
        Swipe(hole, hole + Vec2(hole.x > 270 ? -250 : 250, 0));
        StepSeconds(1);
        EXPECT_EQ(State()["screens"], before["screens"]) << before["tutorial"];
    });
    EXPECT_EQ(State()["gameState"], "Menu");

    const std::string log = Log();
    for (const std::string& key : seen) {
        // The newline keeps a key from matching a longer one that begins with it. Equal first and
        // last positions then mean a single report.
        const std::string report = "ftueID: " + key + "\n";
        EXPECT_TRUE(log.find(report) != log.npos && log.find(report) == log.rfind(report)) << "one event for " << key;
    }
    ExpectEachGiftOnceAndAPlayableGame();
}

TEST_F(TutorialJourney, SurvivesAQuitAtEveryScreen) {
    PlayToTheEnd([&] {
        Quit();
        Launch();
    });
    ExpectEachGiftOnceAndAPlayableGame();
}

TEST_F(TutorialJourney, SurvivesAKillAtEveryScreen) {
    PlayToTheEnd([&] {
        Kill();
        Launch();
    });
    ExpectEachGiftOnceAndAPlayableGame();
}

TEST_F(TutorialJourney, SurvivesTheBackgroundAtEveryScreen) {
    PlayToTheEnd([&] {
        Send("focus off");
        Send("focus on");
    });
    ExpectEachGiftOnceAndAPlayableGame();
}

TEST_F(TutorialJourney, SurvivesTheBackKeyAtEveryScreen) {
    PlayToTheEnd([&] { PressKey("Escape"); });
    ExpectEachGiftOnceAndAPlayableGame();
}

TEST_F(TutorialJourney, SurvivesTheClockGoingBackAtEveryScreen) {
    // The clock goes back a day at each new screen, so the check below counts on no earnings from
    // the fish.
    PlayToTheEnd([&] { MoveClock(-86'400); });
    ExpectEachGiftOnceAndAPlayableGame(0);
}

TEST_F(TutorialJourney, TheTouchThatEndsTheSteeringHintSteers) {
    Launch();
    Tap("MainMenu.StartGame", 2);
    ASSERT_EQ(State()["tutorial"]["key"], "FTUE_Run_Steer");
    Touch("down", {270, 700});
    Step(2);
    // The finger is not lifted in between, so the touch that closed the hint has to be the one
    // that steers.
    Touch("move", {320, 700});
    StepSeconds(0.5f);
    EXPECT_EQ(State()["tutorial"], nullptr);
    EXPECT_GT(State()["player"]["world"][0], 1);
    Quit();
}

TEST_F(TutorialJourney, TheFirstRunCannotBeLeftFromThePauseScreen) {
    Launch();
    Tap("MainMenu.StartGame");
    StepUntil("the run", [](const Json& state) { return state["gameState"] == "Game"; });
    // Losing focus brings up the pause screen, which the tap on Resume below relies on.
    Send("focus off");
    Send("focus on");
    StepSeconds(1);
    EXPECT_EQ(FindButton(State(), "PauseMenu.Exit"), nullptr);

    Tap("PauseMenu.Resume");
    StepUntil(
        "the lesson on eggs", [](const Json& state) { return state["popup"] == "FTUE"; }, 120);
    Quit();
}

}  // namespace
