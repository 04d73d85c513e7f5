#include "support/Journey.h"

namespace {

constexpr int kMinute = 60;

class Tank : public Journey {
protected:
    using Check = std::function<bool()>;

    /// A player past the tutorial, with one egg claimed before and enough experience for the next.
    Tank() {
        StoreFinishedTutorial();
        Store("SaveVersion", 20170519);
        Store("EggsUnlocked", 1);
        Store(CurrencyKey("EggEXP"), 600);
        Store(CurrencyKey("EggEXP_Max"), 500);
    }

    /// Taps a control and checks, frame by frame, that the save holds both halves of what it does or neither. Then the
    /// game is killed and launched again.
    void TapAndKill(const std::string& control, const Check& gained, const Check& paid) {
        ASSERT_FALSE(gained() || paid()) << control;
        Tap(control, 0);
        for (int frame = 0; frame < 5; ++frame) {
            EXPECT_EQ(gained(), paid()) << control << ", frame " << frame;
            Step();
        }
        Kill();
        EXPECT_TRUE(gained() && paid()) << control;
        Launch();
    }

    bool Shows(const std::string& text) {
        const Json texts = State()["texts"];
        return std::ranges::any_of(texts, [&](const Json& label) { return label["text"] == text; });
    }

    int StoredPieces(const std::string& key) const {
        const Json text = Stored(key);
        return text.is_null() ? 0 : static_cast<int>(std::ranges::count(text.get<std::string>(), ';'));
    }

    void CloseAd(float afterSeconds) {
        StepUntil("an ad", [](const Json& state) { return !state["ad"].is_null(); });
        StepSeconds(afterSeconds);
        TapAt(Centre(State()["ad"]["close"]));
        StepSeconds(2);
    }
};

}  // namespace

TEST_F(Tank, ClaimsHatchesAndCollectsAndAKillNeverSplitsAnAction) {
    Launch();
    Tap("Bar/Eggs");
    TapAndKill(
        "UIEggScreen.UnlockNewEgg", [&] { return StoredPieces("fishTankSave") == 2; },
        [&] { return Stored(CurrencyKey("EggEXP")) == 0; });

    // The egg can be opened from the main menu too, and the way back leads to its own page.
    Tap("FishPodium.OnClick");
    EXPECT_TRUE(Shows("Time left"));
    EXPECT_FALSE(IsOn("Egg"));
    Tap("HatchScreen/Back");
    EXPECT_TRUE(Shows("0 / 2500"));

    MoveClock(30 * kMinute);
    Tap("FishPodium.OnClick");
    TapAndKill(
        "HatchingUI.HatchButtonAction", [&] { return StoredPieces("unlockedCharacters") == 2; },
        [&] { return StoredPieces("fishTankSave") == 1; });

    // Neither fish was ever saved by a clean quit, yet both have been earning: 30 + 10 minutes, and 10.
    MoveClock(10 * kMinute);
    Tap("FishTank.CollectCoins");
    EXPECT_TRUE(Shows("x50"));
    const Json uncollected = Stored("Pip_ZenStats");
    TapAndKill(
        "TreasureChestNotifier.Collect", [&] { return Stored(CurrencyKey("Coins")) == 50; },
        [&] { return Stored("Pip_ZenStats") != uncollected; });

    Quit();
    Launch({"--clock", "2026-02-10T08:00:00"});
    EXPECT_EQ(Amount("Coins"), 50);
    Tap("Bar/Tank");
    EXPECT_TRUE(Shows("2/16"));
    EXPECT_TRUE(Shows("300/300"));
}

TEST_F(Tank, AdsPayOnlyWhenWatched) {
    Launch();
    MoveClock(20 * kMinute);
    Tap("FishTank.CollectCoins");
    Tap("TreasureChestNotifier.CollectDouble", 0);
    CloseAd(0.5f);
    EXPECT_EQ(State()["popup"], "DoubleChestCoins");
    Tap("TreasureChestNotifier.CollectDouble", 0);
    CloseAd(4);
    EXPECT_EQ(Amount("Coins"), 40);
    EXPECT_TRUE(State()["popup"].is_null());

    Tap("Bar/Eggs");
    Tap("UIEggScreen.UnlockNewEgg");
    Tap("FishPodium.OnClick");
    Tap("HatchingUI.SkipButtonAction", 0);
    CloseAd(4);
    Tap("HatchingUI.HatchButtonAction");
    Tap("CharacterUnlock.ClaimCharacter");
    EXPECT_TRUE(IsOn("Egg") && IsOn("MainNav"));
    EXPECT_FALSE(IsOn("HatchScreen"));
}

TEST_F(Tank, CrabKeepsItsOwnWordingAfterTheQuitPrompt) {
    Launch();
    PressKey("Escape");
    StepSeconds(1);
    EXPECT_TRUE(Shows("Quit"));
    Tap("PopupWindowUI.PopupCancelled");

    Tap("FishTank.CollectAdCrab");
    EXPECT_TRUE(Shows("Watch an ad for 50 coins?"));
    EXPECT_FALSE(Shows("Quit"));
    Tap("PopupWindowUI.PopupConfirmed", 0);
    CloseAd(4);
    EXPECT_EQ(Stored(CurrencyKey("Coins")), 50);
}
