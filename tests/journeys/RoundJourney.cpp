/*
 * Plays runs from the intro to the results and checks what is on screen and what a relaunch finds
 * in the save. RunBot steers towards a wanted moment, HuntUntil gives it further lives, and Starve
 * ends a run by sending no more input. Several tests break in with a kill, a loss of focus or an
 * exit, and then check the state that follows.
 */
#include <gmock/gmock.h>

#include "support/Journey.h"
#include "support/RunBot.h"

namespace {

class RoundJourney : public Journey {
protected:
    RoundJourney() { StoreFinishedTutorial(); }

    void StartRun() {
        Tap("MainMenu.StartGame");
        AwaitScreen("Game");
    }

    /// The text of the first visible label whose path holds `path`; empty when there is none.
    static std::string TextAt(const Json& state, const std::string& path) {
        for (const Json& label : state["texts"]) {
            if (label["path"].get<std::string>().find(path) != std::string::npos) return label["text"];
        }
        return {};
    }

    /// Plays until the state satisfies `done`, and tries again whenever the fish dies first.
    Json HuntUntil(const std::string& what, const std::function<bool(const Json&)>& done) {
        for (int life = 0; life < 8; ++life) {
            const Json state = RunBot(*this).Play(done, 120);
            // Play can also come back because the fish died or the time ran out, so the condition
            // is tested again before the state is handed on.
            if (done(state)) return state;
            // Brings up the results screen, whose restart button begins the next life.
            Starve();
            Tap("EOR_UI.RestartGame");
        }
        throw std::runtime_error("Hunted in vain for " + what);
    }

    // Steps without steering, so hunger ends the run if nothing else does. It returns with the
    // results screen open.
    void Starve() {
        StepUntil(
            "the fish's death", [](const Json& state) { return state["gameState"] == "EOR"; }, 120);
        AwaitScreen("EOR");
    }

    // Losing and regaining focus during a run or its intro leaves the game on the pause screen.
    void ComeBackToTheGame() {
        Send("focus off");
        Send("focus on");
    }
};

TEST_F(RoundJourney, RunsFromTheIntroToTheCountUpAndRestarts) {
    Launch();
    Tap("MainMenu.StartGame", 0.5f);
    EXPECT_FALSE(IsOn("Game")) << "the intro comes first";
    AwaitScreen("Game");

    const Json bite = HuntUntil("rising points", [](const Json& state) { return TextAt(state, "Game/Points") != ""; });
    EXPECT_THAT(TextAt(bite, "Game/Points"), testing::StartsWith("+"));
    HuntUntil("a new level", [](const Json& state) { return state["player"]["level"] >= 1; });

    Starve();
    // The final amount is taken before the count-up, so the label can be compared with it once the
    // count has finished.
    const std::string score = std::to_string(Amount("CurrentScore"));
    StepSeconds(1.3f);
    EXPECT_EQ(TextAt(State(), "Results/Score/Number"), score);
    // The results are shown one after another: 1.3 seconds in, the score is complete while the egg
    // bar still stands at zero. Another 1.5 seconds fill the bar.
    EXPECT_THAT(TextAt(State(), "EggProgress/Bar"), testing::StartsWith("0/"));
    StepSeconds(1.5f);
    EXPECT_THAT(TextAt(State(), "EggProgress/Bar"), testing::StartsWith(std::to_string(Amount("EggEXP")) + "/"));

    Tap("EOR_UI.RestartGame", 0.3f);
    const Json restarted = State();
    EXPECT_EQ(restarted["screens"], Json{"Game"});
    EXPECT_EQ(restarted["gameState"], "Game");
    EXPECT_EQ(restarted["player"]["level"], 0);
    Quit();
}

TEST_F(RoundJourney, AKillOnTheResultsLosesNothing) {
    Launch();
    StartRun();
    // Both amounts must be above zero, or a loss of either would go unnoticed.
    HuntUntil("a score and a coin", [](const Json& state) {
        return state["currencies"]["CurrentScore"] > 0 && state["currencies"]["Coins"] > 0;
    });
    Starve();
    const Json earned = State()["currencies"];
    Kill();

    Launch();
    // The save held no earlier run, so this score must also be the high score.
    EXPECT_EQ(Amount("HiScore"), earned["CurrentScore"]);
    for (const char* currency : {"Coins", "EggEXP"}) EXPECT_EQ(Amount(currency), earned[currency]) << currency;
    Quit();
}

TEST_F(RoundJourney, AnInterruptedIntroWaitsUnderThePauseScreen) {
    Launch();
    Tap("MainMenu.StartGame", 0.3f);
    ComeBackToTheGame();
    // Gives an intro that wrongly ran on under the pause time to open the Game screen.
    StepSeconds(4);
    EXPECT_EQ(State()["gameState"], "Pause");
    EXPECT_EQ(State()["screens"], Json{"Pause"});

    Tap("PauseMenu.Resume", 2);
    EXPECT_EQ(State()["screens"], Json{"Game"});
    Starve();
    Quit();
}

TEST_F(RoundJourney, LeavingTheRunCancelsItsIntro) {
    Launch();
    Tap("MainMenu.StartGame", 0.3f);
    ComeBackToTheGame();
    // The four seconds after the exit would let a leftover intro bring the run back over the menu.
    Tap("PauseMenu.Exit", 4);
    EXPECT_EQ(State()["gameState"], "Menu");
    EXPECT_FALSE(IsOn("Game"));

    // A restart leaves the intro too, and must bring the player's fish back.
    Tap("MainMenu.StartGame", 0.3f);
    ComeBackToTheGame();
    Tap("PauseMenu.Restart");
    EXPECT_EQ(State()["screens"], Json{"Game"});
    Starve();
    Quit();
}

TEST_F(RoundJourney, TheSoundSwitchesSurviveARelaunch) {
    const auto openSettings = [&] {
        Launch();
        Tap("MainMenu.OpenSettings");
    };
    const auto switches = [&] {
        // The path of each button serves as the state of its switch, as it changes when the switch
        // is tapped.
        return Json{FindButton(State(), "MuteButtons.OnMuteMusic")["path"],
                    FindButton(State(), "MuteButtons.OnMuteSFX")["path"]};
    };
    openSettings();
    const Json on = switches();
    Tap("MuteButtons.OnMuteMusic");
    Tap("MuteButtons.OnMuteSFX");
    const Json off = switches();
    EXPECT_NE(on[0], off[0]);
    EXPECT_NE(on[1], off[1]);
    Quit();

    openSettings();
    EXPECT_EQ(switches(), off);
    Quit();
}

}  // namespace
