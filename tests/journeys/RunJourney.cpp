/*
 * Lets RunBot play with fixed seeds and checks how runs grow, what ends them, and what remains
 * afterwards. TrySeeds launches one seed after another until the given play succeeds, and then
 * leaves that game running for the caller to examine and end. DieBy uses it to bring about one
 * kind of death, and ExpectCleanRestart goes from the results into a new run and quits. The
 * disabled test prints a table of the bot's progress instead of checking anything.
 */
#include <fmt/core.h>

#include <algorithm>

#include "support/Journey.h"
#include "support/RunBot.h"

namespace {

// Describes a staged death: the level to reach before provoking it, the distance at which the bot
// holds off, and whether the log must name a killer.
struct Death {
    int fromLevel = 0;
    float stopShort = 0;  ///< Pixels.
    bool bitten = false;
};

class RunJourney : public Journey {
protected:
    /// Taps Play and waits for the intro to hand over.
    void StartRun(int seed) {
        StoreFinishedTutorial();
        Launch({"--seed", std::to_string(seed)});
        // No wait after the tap, so AwaitScreen sees the Game screen as soon as it comes and play
        // starts without delay.
        Tap("MainMenu.StartGame", 0);
        AwaitScreen("Game");
    }

    /// Plays with one seed after another until `play` reports that it got where it was going. The bot is good but
    /// mortal, so no single seed is relied on.
    void TrySeeds(const std::function<bool()>& play) {
        for (int seed = 1; seed <= 16; ++seed) {
            StartRun(seed);
            // Returns without quitting, so the caller still has the successful run in front of it.
            // A failed one is quit before the next seed launches.
            if (play()) return;
            Quit();
        }
        throw std::runtime_error("The bot failed with every seed");
    }

    /// Swims at a kind of danger until that is what ends the run.
    void DieBy(const std::string& kind, const Death& death) {
        TrySeeds([&] {
            RunBot bot(*this);
            // Dying on the way up proves nothing about the wanted danger, so the next seed is
            // tried.
            if (IsDead(bot.PlayToLevel(death.fromLevel))) return false;
            bot.provoke = kind;
            bot.provokeFrom = death.stopShort;
            // Accepts the death only if all signs agree: it came in time, health above 0.05 rules
            // out hunger, the wanted kind was nearest in the last living state, and the log names
            // a killer exactly when a bite was expected.
            return IsDead(bot.PlayToDeath(60)) && bot.lastAlive["player"]["health"] > 0.05 &&
                   NearestDanger(bot.lastAlive) == kind &&
                   (Log().find("Player killed by: ") != std::string::npos) == death.bitten;
        });
        ExpectCleanRestart();
    }

    // Needs a run that has ended or is about to, and quits the game itself, so callers must not
    // quit again.
    void ExpectCleanRestart() {
        AwaitScreen("EOR");
        EXPECT_EQ(State()["gameState"], "EOR");
        StepSeconds(3);
        // Without a wait after the tap, the state examined is the first of the new run, before
        // hunger has moved the health far from 0.5.
        Tap("EOR_UI.RestartGame", 0);
        const Json state = StepUntil("a new run", [](const Json& now) { return now["gameState"] == "Game"; });
        EXPECT_EQ(state["player"]["level"], 0);
        EXPECT_EQ(state["player"]["state"], "InWater");
        EXPECT_NEAR(state["player"]["health"], 0.5, 0.01);
        EXPECT_EQ(state["currencies"]["CurrentScore"], 0);

        // After a second the sea must hold things again, but none that are dangerous: a danger
        // this early would be a leftover of the old run or an unfair start.
        StepSeconds(1);
        const Json things = State()["things"];
        EXPECT_FALSE(things.empty());
        for (const Json& thing : things) EXPECT_FALSE(thing["danger"]) << thing;
        EXPECT_EQ(RunBot(*this).PlayToLevel(1, 25)["player"]["level"], 1);
        Quit();
    }

    static bool IsDead(const Json& state) { return state["player"]["state"] == "Dead"; }

    /// The kind of the dangerous thing nearest to the player.
    static std::string NearestDanger(const Json& state) {
        const Vec2 player(state["player"]["x"], state["player"]["y"]);
        // Pairs compare by distance first, so the minimum carries the nearest kind along. With a
        // mine at 90 and an obstacle at 150 the answer is the mine; a danger at 250 loses to the
        // initial 200 and the answer stays empty.
        std::pair<float, std::string> nearest{200, ""};
        for (const Json& thing : state["things"]) {
            if (thing["danger"])
                nearest = std::min(nearest, {(Centre(thing["rect"]) - player).Length(), thing["kind"]});
        }
        return nearest.second;
    }
};

TEST_F(RunJourney, GrowsThroughBothTransformationsAndStartsCleanAfterDyingInTheDeep) {
    TrySeeds([&] { return RunBot(*this).PlayToLevel(11)["player"]["level"] == 11; });
    EXPECT_GT(Amount("FishEaten"), 50);
    EXPECT_GT(Amount("Coins"), 0);
    // Goes on in the run that TrySeeds left at level 11, now with a careless bot, so that the
    // death happens there.
    EXPECT_TRUE(IsDead(RunBot(*this, RunBot::Style::Careless).PlayToDeath()));
    ExpectCleanRestart();
}

TEST_F(RunJourney, FindsFishHoweverFarItSwimsInAnyDirection) {
    for (const Vec2 course : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1), Vec2(-1, -1)}) {
        TrySeeds([&] {
            RunBot bot(*this);
            bot.course = course;
            const auto farOut = [](const Json& state) {
                // Measured from the origin of the world, whatever the direction.
                return Vec2(state["player"]["world"][0], state["player"]["world"][1]).Length() > 400;
            };
            if (!farOut(bot.Play(farOut, 120))) return false;
            // Counted from the far point on, so fish eaten on the way do not help: with 12 eaten
            // by then, 15 must be reached within the next 10 seconds.
            const int eaten = Amount("FishEaten");
            return bot.Play([&](const Json& state) { return state["currencies"]["FishEaten"] > eaten + 2; },
                            10)["currencies"]["FishEaten"] > eaten + 2;
        });
        // Ends the game that TrySeeds left running, before the next course launches its own.
        Quit();
    }
}

TEST_F(RunJourney, AnIdleFishStarvesInAboutTwentySeconds) {
    StartRun(1);
    const int start = State()["frame"];
    const Json end = StepUntil("starvation", IsDead, 40);
    // Frames become seconds at 60 a second: 1200 frames are 20 seconds, and 900 to 1500 are
    // accepted.
    EXPECT_NEAR((end["frame"].get<int>() - start) / 60.0, 20, 5);
    ExpectCleanRestart();
}

TEST_F(RunJourney, ALargerFishKillsInTheReef) {
    DieBy("Enemy", {.bitten = true});
}

TEST_F(RunJourney, AChaserKillsInTheOpenSea) {
    DieBy("ChasingEnemy", {.fromLevel = 5, .bitten = true});
}

TEST_F(RunJourney, AnObstacleKills) {
    // With bitten left false, a killer named in the log would count as the wrong death.
    DieBy("Obstacle", {});
}

TEST_F(RunJourney, AMineKills) {
    DieBy("SeaMine", {.fromLevel = 5});
}

TEST_F(RunJourney, AJellyfishKillsWithoutATouch) {
    // The bot keeps 100 pixels away, so the death must come from the jellyfish's reach and not
    // from contact.
    DieBy("EnemyJelly", {.stopShort = 100});
}

TEST_F(RunJourney, CoinsOfAnUnfinishedRunSurviveTheBackgroundAndAQuit) {
    for (const bool killedInBackground : {true, false}) {
        int coins = 0;
        TrySeeds([&] {
            const int before = Amount("Coins");
            // Compared with the amount at the start of the run, as the save may already hold
            // coins.
            const auto richer = [before](const Json& state) { return state["currencies"]["Coins"] > before; };
            const Json state = RunBot(*this).Play(richer, 60);
            coins = Amount("Coins");
            // The fish has to be alive still, or the run would not be an unfinished one.
            return richer(state) && !IsDead(State());
        });
        if (killedInBackground) {
            // The kill leaves no chance to save on the way out, so the coins must be stored by the
            // time focus is gone.
            Send("focus off");
            Kill();
        } else {
            Quit();
        }
        Launch();
        EXPECT_EQ(Amount("Coins"), coins);
        Quit();
    }
}

// For tuning: journeys --gtest_also_run_disabled_tests --gtest_filter='*Pace*'
TEST_F(RunJourney, DISABLED_PrintsThePace) {
    for (const auto style : {RunBot::Style::Careful, RunBot::Style::Careless}) {
        fmt::print("seed   bite  level 1  level 5 level 10    death  level  score  coins  near\n");
        for (int seed = 1; seed <= 20; ++seed) {
            StartRun(seed);
            const int coins = Amount("Coins");
            RunBot bot(*this, style);
            bot.Play([](const Json& state) { return state["currencies"]["FishEaten"] > 0; }, 30);
            fmt::print("{:4} {:6.1f}", seed, bot.seconds);
            // A zero in a column means that the fish died before it reached that level.
            for (const int level : {1, 5, 10}) fmt::print(" {:8.0f}", IsDead(bot.PlayToLevel(level)) ? 0 : bot.seconds);
            bot.PlayToDeath();
            const Json& last = bot.lastAlive;
            // Coins are printed as the gain of this run. Health below 0.03 in the last living
            // state is put down to hunger, anything else to the nearest danger.
            fmt::print(" {:8.0f} {:6} {:6} {:6}  {}\n", bot.seconds, last["player"]["level"].get<int>(),
                       last["currencies"]["CurrentScore"].get<int>(), Amount("Coins") - coins,
                       last["player"]["health"] < 0.03 ? "hunger" : NearestDanger(last));
            Quit();
        }
    }
}

}  // namespace
