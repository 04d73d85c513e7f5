// TILVANE_ENDURANCE multiplies the number of sessions that are recorded and replayed.

#include "support/MonkeyTest.h"

namespace {

class ReplayJourney : public MonkeyTest {
protected:
    /// Puts the data folder back as it was before the first launch, and starts the game.
    void StartOver(int seed) {
        dataFolder.Clear();
        StoreAll(RichSave());
        Start({"--seed", std::to_string(seed), "--clock", "2026-01-31T12:00:00"});
    }

    /// The commands of a session that begins with a run.
    std::vector<std::string> Record(int seed) {
        StartOver(seed);
        Tap("MainMenu.StartGame");
        AwaitScreen("Game");
        Romp(2000);
        const std::vector<std::string> commands = Transcript();
        Kill();
        return commands;
    }

    /// The states on the way, and at last the save. With `drawing`, some of the frames are drawn.
    std::vector<Json> Replay(const std::vector<std::string>& commands, int seed, bool drawing) {
        StartOver(seed);
        std::vector<Json> states;
        int singleSteps = 0;
        for (const std::string& command : commands) {
            const bool draw = drawing && command == "step 1" && singleSteps++ % 8 == 0;
            const Json answer = Send(draw ? "draw 1" : command);
            if (command == "state") states.push_back(answer);
            if (!IsRunning()) break;
        }
        if (IsRunning()) Quit();
        states.push_back(StoredAll());
        return states;
    }
};

TEST_F(ReplayJourney, TheSameSeedSaveAndCommandsGiveTheSameStatesDrawnOrNot) {
    for (int session = 0; session < Scaled(1); ++session) {
        const int seed = Between(1, 1'000'000);
        const std::vector<std::string> commands = Record(seed);
        const std::vector<Json> states = Replay(commands, seed, false);

        const std::vector<Json> drawn = Replay(commands, seed, true);
        ASSERT_EQ(drawn.size(), states.size());
        for (std::size_t i = 0; i < states.size(); ++i) {
            ASSERT_EQ(Json::diff(states[i], drawn[i]).dump(), "[]") << "state " << i << " of " << states.size();
        }
        EXPECT_TRUE(Replay(commands, seed + 1, false) != states) << "the seed makes no difference";
    }
}

}  // namespace
