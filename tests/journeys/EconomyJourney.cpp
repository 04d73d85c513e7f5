// For tuning: journeys --gtest_also_run_disabled_tests --gtest_filter='*Fortnight*'

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "support/Journey.h"
#include "support/RunBot.h"

namespace {

// The clock is moved in seconds, so the gaps between visits are written as multiples of this.
constexpr double kHour = 60 * 60;

/// A player past the tutorial who comes back three times a day: collects the chest, claims and hatches what is ready,
/// plays one careful run, and then spends on the tank first, then on food for the selected fish.
class EconomyJourney : public Journey {
protected:
    // The order carries the money: the chest and the run are both cashed in before Spend looks at
    // the balance, so a visit can spend what it has just earned.
    void Visit() {
        StepSeconds(2);
        DismissPopups();
        if (CanTap("FishTank.CollectCoins")) {
            Tap("FishTank.CollectCoins");
            // This popup is answered by its own control, before DismissPopups, which taps nothing
            // but the two PopupWindowUI controls.
            if (State()["popup"] == "DoubleChestCoins") Tap("TreasureChestNotifier.Collect");
            DismissPopups();
        }
        TendEggs();
        PlayARun();
        Spend();
    }

    void TendEggs() {
        Tap("Bar/Eggs");
        if (CanTap("UIEggScreen.UnlockNewEgg")) Tap("UIEggScreen.UnlockNewEgg");
        // Ends after three podiums, or sooner when no podium can be tapped.
        for (int podium = 0; podium < 3 && CanTap("FishPodium.OnClick"); ++podium) {
            Tap("FishPodium.OnClick");
            // A podium that opens no hatch screen ends the round, since the taps below need that
            // screen.
            if (!IsOn("HatchScreen")) break;
            // An egg that cannot be hatched yet is left alone. Going back first matters, because
            // the next step starts from the bar.
            if (!CanTap("HatchingUI.HatchButtonAction")) {
                Tap("HatchScreen/Back");
                break;
            }
            Tap("HatchingUI.HatchButtonAction");
            Tap("CharacterUnlock.ClaimCharacter");
            ++hatched;
            DismissPopups();
        }
    }

    void PlayARun() {
        Tap("Bar/Home");
        DismissPopups();
        Tap("MainMenu.StartGame");
        AwaitScreen("Game");
        RunBot bot(*this);
        bot.PlayToDeath();
        runSeconds += bot.seconds;
        // The score is read from the last state in which the fish lived, not from the results
        // screen.
        score = std::max(score, bot.lastAlive["currencies"]["CurrentScore"].get<int>());
        // Either the button or a popup ends the wait, so a popup that comes up first is cleared
        // before the tap on the button.
        StepUntil(
            "the way home",
            [](const Json& state) {
                return !FindButton(state, "EOR_UI.ReturnToMenu").is_null() || !state["popup"].is_null();
            },
            60);
        DismissPopups();
        Tap("EOR_UI.ReturnToMenu");
        DismissPopups();
    }

    // Buys at most one upgrade and one portion of food per visit, but feeds for as long as the
    // food lasts.
    void Spend() {
        Tap("Bar/Tank");
        // The price is asked for last, because UpgradePrice waits for a label that need not be
        // there when no upgrade is offered.
        if (CanTap("FishTankUI.PurchaseUpgrade") && Amount("Coins") >= UpgradePrice()) {
            Tap("FishTankUI.PurchaseUpgrade");
            DismissPopups();
            Tap("FishTankUI.DisableLevelUpOverlay");
        }
        // Read again after the purchase, while the tank page is still open, so the table shows the
        // price of the following level. Zero means that no upgrade is offered.
        nextUpgrade = CanTap("FishTankUI.PurchaseUpgrade") ? UpgradePrice() : 0;
        Tap("Bar/Shop");
        if (Amount("Coins") >= 125 && Amount("FishFood") < 100) {
            Tap("SmallFood");
            DismissPopups();
        }
        Tap("Bar/Fish");
        // The loop ends when feeding has brought the food below 100 or the control is gone: 250
        // with a cost of 100 would allow two feeds.
        while (Amount("FishFood") >= 100 && CanTap("CharacterSelect.Feed")) {
            Tap("CharacterSelect.Feed");
            DismissPopups();
        }
    }

    int TankLevel() const {
        // The level is stored as text, and a save without the entry counts as level 0.
        const Json save = Stored("fishTankSave");
        return save.is_string() ? std::stoi(save.get<std::string>()) : 0;
    }

    /// As the tank page shows it.
    int UpgradePrice() {
        const auto price = [](const Json& state) -> std::string {
            for (const Json& label : state["texts"]) {
                if (label["path"].get<std::string>().ends_with("Upgrade/Buy/Face/Text")) return label["text"];
            }
            return {};
        };
        // StepUntil hands back the state that met the condition, so the label is there when its
        // text is taken.
        std::string digits =
            price(StepUntil("the upgrade's price", [&](const Json& state) { return !price(state).empty(); }));
        // Strips separators and other signs before the conversion: "1,250" becomes 1250.
        std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
        return std::stoi(digits);
    }

    int Unlocked() const {
        const Json names = Stored("unlockedCharacters");
        // Counts the semicolons rather than the names, so "A;B;" gives 2.
        return names.is_string() ? static_cast<int>(std::ranges::count(names.get<std::string>(), ';')) : 0;
    }

    bool CanTap(const std::string& control) { return !FindButton(State(), control).is_null(); }

    // Cancels wherever a popup lets it, so that no offer is accepted by accident, and confirms
    // otherwise. The limit of five keeps a popup that returns each time from holding the test
    // forever.
    void DismissPopups() {
        for (int popup = 0; popup < 5 && !State()["popup"].is_null(); ++popup) {
            const Json state = State();
            const bool cancel = !FindButton(state, "PopupWindowUI.PopupCancelled").is_null();
            Tap(cancel ? "PopupWindowUI.PopupCancelled" : "PopupWindowUI.PopupConfirmed");
        }
    }

    int nextUpgrade = 0;
    int hatched = 0;
    // Best of the current visit, since the table's loop sets it back to 0 after each row; hatched
    // and runSeconds add up over the whole fortnight.
    int score = 0;
    float runSeconds = 0;
};

TEST_F(EconomyJourney, DISABLED_PrintsAFortnight) {
    StoreFinishedTutorial();
    Launch({"--seed", "1"});
    fmt::print("day visit  coins  food  tank  next  fish  hatched  pip  best  minutes\n");
    // The gaps add up to 24 hours, so three visits make one day.
    constexpr double kGaps[] = {5 * kHour, 7 * kHour, 12 * kHour};
    for (int day = 1; day <= 14; ++day) {
        for (int visit = 0; visit < 3; ++visit) {
            Visit();
            const Json pip = Stored("pip_Level");
            fmt::print("{:3} {:5} {:6} {:5} {:5} {:5} {:5} {:8} {:4} {:5} {:8.1f}\n", day, visit + 1, Amount("Coins"),
                       Amount("FishFood"), TankLevel(), nextUpgrade, Unlocked(), hatched,
                       pip.is_number() ? pip.get<int>() : 0, score, runSeconds / 60);
            score = 0;
            MoveClock(kGaps[visit]);
            Quit();
            // Gives every launch its own seed: day 1 leads to 5, 6 and 7, and day 2 goes on with
            // 8. The last visit launches the game once more too, which is why a Quit follows the
            // loops.
            Launch({"--seed", std::to_string(3 * day + visit + 2)});
        }
    }
    Quit();
}

}  // namespace
