/*
 * Plays purchases through the running game: food, eggs, tank upgrades and skins, feeding a fish,
 * and a character unlocked by ads. The fixture makes a save and puts 100,000 coins into it while
 * the game is closed, so a test makes its own changes to the save before Launch. Buy compares the
 * save before and after a tap, while Text and CanTap look at the live state. SpeedInThisRun needs
 * the run that HungerInARun starts, so the two are called in that order.
 */
#include <gmock/gmock.h>

#include "support/Journey.h"
#include "support/RunBot.h"

namespace {

using testing::HasSubstr;

const std::string kCoins = Journey::CurrencyKey("Coins");
const std::string kFood = Journey::CurrencyKey("FishFood");
// The save key of the starting fish's record, JSON with its level and the food it has eaten.
// Feeding rewrites it, so Buy can treat it as the goods that food pays for.
const std::string kPip = "Pip_ZenStats";

class ShoppingJourney : public Journey {
protected:
    /// Lets the game make its first save, so that a test can change it.
    ShoppingJourney() {
        StoreFinishedTutorial();
        Launch();
        Quit();
        Store(kCoins, 100'000);
    }

    /// Taps a button, and checks after every frame that a kill would leave both the price and the goods, or neither.
    void Buy(const std::string& button, const std::string& priceKey, const std::string& goodsKey) {
        SCOPED_TRACE(button);
        // The tap below uses the button's place from the very state that ended this wait. The
        // saved values have to be read before the tap, or there would be nothing to compare with.
        const Json state = StepUntil(button, [&](const Json& now) { return !FindButton(now, button).is_null(); });
        const Json price = Stored(priceKey);
        const Json goods = Stored(goodsKey);
        TapAt(Centre(FindButton(state, button)["rect"]));
        for (int frame = 0; frame < 10; ++frame) {
            // Both must differ from the first check on. Only the change is tested, not its size,
            // so callers check amounts themselves.
            EXPECT_NE(Stored(priceKey), price);
            EXPECT_NE(Stored(goodsKey), goods);
            Step();
        }
    }

    void BuyFood(const std::string& pack) {
        Buy(pack, kCoins, kFood);
        Tap("PopupWindowUI.PopupConfirmed");
    }

    /// The visible label whose path ends that way; empty when there is none.
    std::string Text(const std::string& pathEnd) {
        const Json state = State();
        for (const Json& label : state["texts"]) {
            // The first match wins, so pass enough of the path to single out one label.
            if (label["path"].get<std::string>().ends_with(pathEnd)) return label["text"];
        }
        return {};
    }

    bool CanTap(const std::string& button) { return !FindButton(State(), button).is_null(); }

    /// Drags the carousel a place at a time, slowly enough not to fling it.
    void TurnCarousel(int places) {
        for (int i = 0; i < std::abs(places); ++i) {
            // Positive places drag from right to left: x runs from 360 to 180 for each place, and
            // from 180 to 360 for a negative count.
            const float reach = places > 0 ? 90 : -90;
            Swipe({270 + reach, 330}, {270 - reach, 330}, 45);
            StepSeconds(0.5f);
        }
    }

    /// The share of its health that the fish loses in half a second, idle at the start of a run.
    double HungerInARun() {
        Tap("MainMenu.StartGame");
        AwaitScreen("Game");
        // Starting the measurement just below half health each time keeps two runs comparable.
        const auto hungry = [](const Json& state) { return state["player"]["health"] < 0.5; };
        const double before = StepUntil("hunger sets in", hungry)["player"]["health"];
        Step(30);
        return before - State()["player"]["health"].get<double>();
    }

    /// How far the fish swims in a third of a second at full speed. It must still be in the harmless water it starts
    /// in.
    double SpeedInThisRun() {
        Touch("down", {270, 700});
        Step();
        Touch("move", {320, 700});
        // The first 20 frames let the fish reach full speed; only the next 20 are measured.
        Step(20);
        const double before = State()["player"]["world"][0];
        Step(20);
        Touch("up", {320, 700});
        return State()["player"]["world"][0].get<double>() - before;
    }
};

TEST_F(ShoppingJourney, EverythingBoughtIsStoredWithItsPriceAndOutlivesAKill) {
    Launch();
    Tap("Bar/Shop");
    BuyFood("SmallFood");
    Buy("RareEgg", kCoins, "unlockedCharacters");
    Tap("CharacterUnlock.UseCharacterNow");
    EXPECT_TRUE(CanTap("SmallFood"));

    Tap("Bar/Tank");
    EXPECT_EQ(Text("FishCount/Text"), "2/16");
    // Five upgrades take the tank from level 1 to level 6 and cost 43,500 in all, which the
    // 100,000 coins cover along with the other purchases.
    for (const int price : {1000, 3500, 7000, 12000, 20000}) {
        const int coins = Amount("Coins");
        Buy("FishTankUI.PurchaseUpgrade", kCoins, "fishTankSave");
        EXPECT_EQ(coins - Amount("Coins"), price);
        Tap("FishTankUI.DisableLevelUpOverlay");
    }
    EXPECT_FALSE(CanTap("FishTankUI.PurchaseUpgrade"));

    // Leaving the page ends a preview.
    Tap("Candy/Preview");
    Tap("Bar/Home");
    Tap("Bar/Tank");
    Tap("Frozen/Preview");
    Buy("Window/Buy", kCoins, "OwnedFishTankSkin_1");

    const Json currencies = State()["currencies"];
    Kill();
    Launch();
    EXPECT_EQ(Amount("Coins"), currencies["Coins"]);
    EXPECT_EQ(Amount("FishFood"), 100);
    EXPECT_NE(Stored("selectedCharacter"), "Pip");
    Tap("Bar/Tank");
    EXPECT_EQ(Text("Status/Level"), "LEVEL 6");
    EXPECT_EQ(Text("Rate/Text"), "2");
    Tap("Frozen/Unequip");
    EXPECT_TRUE(CanTap("Frozen/Equip"));
    Quit();
}

TEST_F(ShoppingJourney, FoodIsSoldUpToTheCapAtItsShareOfThePrice) {
    Store(kFood, 490);
    Launch();
    Tap("Bar/Shop");
    Tap("SmallFood");
    EXPECT_EQ(Text("/Message"), "Purchased 10 FISH FOOD");
    Tap("PopupWindowUI.PopupConfirmed");
    Tap("SmallFood");
    EXPECT_EQ(Text("/Message"), "You already have 500/500 FISH FOOD");
    // Only the 10 units from 490 to 500 are sold, for 12 coins, and the refused second tap costs
    // nothing.
    EXPECT_EQ(Amount("Coins"), 100'000 - 12);
    Quit();
}

TEST_F(ShoppingJourney, AFishFedToItsLastLevelEarnsMoreAndHasAllThreeBoosts) {
    Launch();
    const double fryHunger = HungerInARun();
    const double frySpeed = SpeedInThisRun();
    Quit();

    Launch();
    Tap("Bar/Fish");
    EXPECT_FALSE(CanTap("CharacterSelect.Feed"));
    std::vector<std::string> abilities;
    // With no food at the start, the first pass goes to the shop. The limit of 60 taps ends the
    // loop if the evolutions stop coming.
    for (int taps = 0; taps < 60 && abilities.size() < 3; ++taps) {
        if (!CanTap("CharacterSelect.Feed")) {
            Tap("CharacterSelect.JumpToShop");
            BuyFood("LargeFood");
            Tap("Bar/Fish");
        }
        Buy("CharacterSelect.Feed", kFood, kPip);
        StepSeconds(0.5f);
        if (const std::string ability = Text("Ability/Title"); !ability.empty()) {
            abilities.push_back(ability);
            Tap("CharacterSelect.LevelUpOverlayComplete");
        }
    }
    EXPECT_THAT(abilities, testing::ElementsAre("Speed Boost", "Health Boost", "EggXP Boost"));
    EXPECT_EQ(Text("MaxLevel/Text"), "MAX LEVEL");
    EXPECT_FALSE(CanTap("CharacterSelect.Feed"));
    Tap("Bar/Tank");
    // One fish at its last level earns 7, where two unfed ones earned 2 in the first test.
    EXPECT_EQ(Text("Rate/Text"), "7");
    Tap("Bar/Home");
    EXPECT_NEAR(HungerInARun() / fryHunger, 0.95, 0.01);
    EXPECT_NEAR(SpeedInThisRun() / frySpeed, 1.05, 0.01);

    RunBot(*this).Play([](const Json& state) { return state["currencies"]["CurrentScore"] >= 40; }, 20);
    StepUntil(
        "the end of the run", [](const Json& state) { return state["gameState"] == "EOR"; }, 60);
    AwaitScreen("EOR");
    const int score = Amount("CurrentScore");
    // The boost adds a twentieth, rounded down, so a score below 20 would show none: 47 gives 47 +
    // 2 = 49.
    ASSERT_GE(score, 20);
    EXPECT_EQ(Amount("EggEXP"), score + score / 20);
    Quit();
}

TEST_F(ShoppingJourney, ADiscountBelowWhatWasFedEvolvesTheFishOnItsOwnPageAndPaysNothingOut) {
    Store("fishTankSave", "4;");
    // Nothing in this test taps Feed, so the 190 units already eaten must be what lifts the fish
    // to level 2.
    Store(kPip, R"({"level":1,"fishFoodUsed":190,"lastCollectTime":"1/31/2026 12:00:00 PM"})");
    Launch();
    StepSeconds(2);
    Tap("Bar/Fish");
    Tap("CharacterSelect.LevelUpOverlayComplete");
    EXPECT_EQ(Text("Growth/Level"), "LEVEL 2");
    EXPECT_EQ(Amount("FishFood"), 0);
    Quit();
}

TEST_F(ShoppingJourney, TheLastAdUnlocksAndSelectsItsCharacterReadyToFeed) {
    Store("adsWatchedFor_Dragon", 4);
    Store(kFood, 100);
    Launch();
    Tap("Bar/Fish");
    TurnCarousel(1);
    EXPECT_FALSE(CanTap("CharacterSelect.SelectCharacter"));
    EXPECT_FALSE(CanTap("CharacterSelect.PurchaseCharacterAds"));
    TurnCarousel(14);
    EXPECT_EQ(Text("WatchAd/Face/Text"), "4/5");

    Tap("CharacterSelect.PurchaseCharacterAds");
    // An ad closed too early pays nothing, so this one runs for 30 seconds first.
    StepSeconds(30);
    TapAt(Centre(State()["ad"]["close"]));
    StepSeconds(1);
    EXPECT_EQ(Stored("selectedCharacter"), "Dragon");
    EXPECT_THAT(Stored("unlockedCharacters").get<std::string>(), HasSubstr("Dragon;"));
    EXPECT_TRUE(CanTap("CharacterSelect.Feed"));
    Quit();
}

}  // namespace
