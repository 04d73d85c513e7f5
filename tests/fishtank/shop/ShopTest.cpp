#include <fmt/format.h>

#include <functional>

#include "engine/audio/MixerDevice.h"
#include "engine/base/Enum.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/preferences/PreferenceDevice.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "fishtank/TankTest.h"
#include "fishtank/catalogue/CharacterArt.h"
#include "fishtank/catalogue/CharacterArtLoader.h"
#include "fishtank/chest/TreasureChest.h"
#include "fishtank/chest/TreasureChestNotifier.h"
#include "fishtank/collection/CharacterSelect.h"
#include "fishtank/eggs/EggPurchase.h"
#include "fishtank/eggs/HatchingUI.h"
#include "fishtank/eggs/UIEggScreen.h"
#include "fishtank/fish/FishTankSwimmingFish.h"
#include "fishtank/shop/FishFoodPurchase.h"
#include "fishtank/shop/FishTankUI.h"
#include "fishtank/tank/TankStage.h"
#include "run/player/Player.h"
#include "state/StaticStrings.h"
#include "ui/pages/ScreenScroller.h"

using ShopTest = TankTest;

// In floating point, 105 / 100 * 100 comes to just under 105.
TEST_F(ShopTest, AWholePackCostsExactlyItsPrice) {
    Launch();
    LoadObjects(R"({ "Pack": { "AnchoredRect": {}, "Label": {},
        "FishFoodPurchase": { "fishFoodToBuy": 100, "costInCoins": 105, "coinsText": "." } } })");
    Inventory::Currencies.Set(CurrencyTypes::Coins, 105, false);
    At("Pack").Require<FishFoodPurchase>().Purchase();
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Inventory::Currencies.Get(CurrencyTypes::FishFood), 100);
}

TEST_F(ShopTest, TheTopLevelRefusesAnotherUpgrade) {
    Preferences::SetString("fishTankSave", "5;");
    Launch();
    Inventory::Currencies.Set(CurrencyTypes::Coins, 1'000'000, false);
    FishTankUI::instance->PurchaseUpgrade();
    EXPECT_EQ(Tank().TankLevel(), 5);
    EXPECT_EQ(Coins(), 1'000'000);
}

namespace {

/// A mixer that raises when a sound whose file names `item` starts and `when` holds, once: a grant that fails part way.
struct Tripwire final : MixerDevice {
    void Play(int /*voice*/, const std::string& file, int /*semitones*/, bool /*loop*/, float /*volume*/) override {
        if (item.empty() || file.find(item) == std::string::npos || !when()) return;
        item.clear();
        throw Error("The grant failed");
    }
    void SetVolume(int /*voice*/, float /*volume*/) override {}
    void SetPaused(int /*voice*/, bool /*paused*/) override {}
    void Stop(int /*voice*/) override {}

    std::string item;
    std::function<bool()> when;
};

}  // namespace

/// A deal whose grant fails part way. What the player has, in memory and in the store, must be as it was before.
class DealTest : public TankTest {
protected:
    DealTest() : wire(Devices::Install<MixerDevice>(std::make_unique<Tripwire>())) {}
    ~DealTest() override { Inventory::Currencies.AmountChangedEvent.Remove(currencyWire); }

    void TripOnSound(
        std::string item, std::function<bool()> when = [] { return true; }) {
        wire.item = std::move(item);
        wire.when = std::move(when);
    }

    void TripOnCurrency(CurrencyTypes type) {
        currencyWire = [type, armed = true](CurrencyTypes changed, int, int) mutable {
            if (changed != type || !std::exchange(armed, false)) return;
            throw Error("The grant failed");
        };
        Inventory::Currencies.AmountChangedEvent.Add(currencyWire);
    }

    /// Everything of the player's that a deal can change, as the game holds it now.
    static std::string Holdings() {
        std::string text;
        for (const CurrencyTypes type :
             {CurrencyTypes::Coins, CurrencyTypes::FishFood, CurrencyTypes::EggEXP, CurrencyTypes::EggEXP_Max}) {
            text += fmt::format("{} {}\n", EnumName(type), Inventory::Currencies.Get(type));
        }
        text += fmt::format("tank level {}, chest {}\n", Tank().TankLevel(), Tank().GetAvailableCoins(false));
        for (int i = 0; const Egg* egg = Tank().GetEgg(i); ++i) {
            text +=
                fmt::format("egg {} {} {}\n", egg->ID, EnumName(egg->eggRarity), Culture::GeneralText(egg->unlockTime));
        }
        for (const std::string& name : CharacterSelect::unlockedCharacters) text += "unlocked " + name + "\n";
        for (int i = 0; const FishTankSwimmingFish* fish = Tank().GetTankFish(i); ++i) {
            text += fmt::format("fish {} level {} fed {}\n", fish->CharArt().name, fish->Level(), fish->fishFoodUsed);
        }
        for (const Ref<CharacterArt>& art : Player::instance->Owner().FindAllBelow<CharacterArt>()) {
            text += "wears " + art->Owner().Name() + "\n";
        }
        return text;
    }

    /// What is in the preference file.
    static std::string Stored() {
        Preferences::Flush();
        std::string text;
        for (const auto& [key, value] : Devices::Get<PreferenceDevice>().Load()) {
            // A key for each fragment and collectible, forty-four in all, which no deal touches: listed, they would
            // only bury the lines that differ.
            if (key.find("Fragment") != std::string::npos || key.find("Collectible") != std::string::npos) continue;
            text += key + " = " + std::visit([](const auto& held) { return fmt::format("{}", held); }, value) + "\n";
        }
        return text;
    }

    Tripwire& wire;
    Listener<CurrencyTypes, int, int> currencyWire;
};

// The tap spends through the shop and then grants through the tank, which has lost its crab. Neither side may stay,
// not even in memory, where the quit would store it.
TEST_F(ShopTest, AnUpgradeWhoseGrantRaisesKeepsThePriceTheLevelAndTheStoredTank) {
    Preferences::SetString(StaticStrings::fishTankSave, "0;");
    Launch();
    Inventory::Currencies.Set(CurrencyTypes::Coins, 1'000'000, true);
    Step();
    const std::string tankSave = Preferences::GetString(StaticStrings::fishTankSave);
    const std::string coinsKey = Inventory::Currencies.GetPreferenceKey(CurrencyTypes::Coins);

    Tank().Owner().FindChild("Crab")->DestroyNow();
    for (Ref<Button>& button : Scene::Root().FindAllBelow<Button>(Search::IncludeInactive)) {
        if (button->onClick.CallNames() == std::vector<std::string>{"FishTankUI.PurchaseUpgrade"}) button->Click();
    }
    expectedErrors = 1;
    Step();
    EXPECT_EQ(Coins(), 1'000'000);
    EXPECT_EQ(Tank().TankLevel(), 0);
    EXPECT_EQ(Preferences::GetInt(coinsKey), 1'000'000);
    EXPECT_EQ(Preferences::GetString(StaticStrings::fishTankSave), tankSave);

    engine->Quit();
    EXPECT_EQ(Preferences::GetString(StaticStrings::fishTankSave), tankSave);
    EXPECT_EQ(Devices::Get<PreferenceDevice>().Load().at(StaticStrings::fishTankSave), PreferenceValue(tankSave));
}

class FailedDeal;

/// A deal, made to fail after it has paid and granted some of its goods.
struct Deal {
    std::string name;
    std::function<void(FailedDeal&)> prepare;
    std::function<void(FailedDeal&)> make;

    friend void PrintTo(const Deal& deal, std::ostream* out) { *out << deal.name; }
};

class FailedDeal : public DealTest, public testing::WithParamInterface<Deal> {
public:
    static std::vector<Deal> Deals();

protected:
    /// Runs a call as a wired one runs: an error in it is reported and goes no further.
    template <class Action>
    static void AsStep(Action action) {
        Log::Guard(nullptr, action);
    }
};

std::vector<Deal> FailedDeal::Deals() {
    return {
        {"EggBought", [](FailedDeal& test) { test.TripOnSound("UI_Purchase"); },
         [](FailedDeal&) {
             EggPurchase& egg = *Scene::Root().FindBelow<EggPurchase>(Search::IncludeInactive);
             AsStep([&] { egg.Purchase(); });
         }},
        {"EggClaimed",
         [](FailedDeal& test) {
             while (const Egg* egg = Tank().GetEgg(0)) Tank().RemoveEgg(*egg);
             Inventory::Currencies.Set(CurrencyTypes::EggEXP, 100'000, true);
             test.TripOnSound("UI_EggSpawn");
         },
         [](FailedDeal&) { AsStep([] { UIEggScreen::instance->UnlockNewEgg(); }); }},
        {"EggHatched",
         [](FailedDeal& test) {
             HatchingUI::instance->Init(Tank().GetEgg(0));
             test.TripOnSound("UI_EggHatch");
         },
         [](FailedDeal&) { AsStep([] { HatchingUI::instance->HatchButtonAction(); }); }},
        {"HatchShortenedByAnAd",
         [](FailedDeal&) {
             HatchingUI& screen = *HatchingUI::instance;
             screen.Init(Tank().GetEgg(1));
             AsStep([&] { screen.SkipButtonAction(); });
             // Without its timer's text, the reward stores the shortened wait and then raises as it shows the time
             // left. The screen is switched off too, so that its own frames, which show the time as well, cannot be
             // the ones to raise.
             screen.SetEnabled(false);
             screen.Owner().FindChild("Timer/Bar/Text")->DestroyNow();
         },
         [](FailedDeal& test) { test.WatchAd(); }},
        {"FishFood", [](FailedDeal& test) { test.TripOnCurrency(CurrencyTypes::FishFood); },
         [](FailedDeal&) {
             FishFoodPurchase& food = *Scene::Root().FindBelow<FishFoodPurchase>(Search::IncludeInactive);
             AsStep([&] { food.Purchase(); });
         }},
        {"TankSkin", [](FailedDeal&) { Tank().Owner().FindChild("Crab")->DestroyNow(); },
         [](FailedDeal&) { AsStep([] { FishTankUI::instance->ToggleSkin(0); }); }},
        {"Feed",
         [](FailedDeal& test) {
             CharacterSelect::instance->UpdateCurrentCharacter(0);
             test.TripOnSound("UI_Purchase");
         },
         [](FailedDeal&) { AsStep([] { CharacterSelect::instance->Feed(); }); }},
        {"Evolution",
         [](FailedDeal& test) {
             Preferences::SetString("Pip_ZenStats", FishRecord(1, TimeText(0), 100'000));
             Tank().GetTankFish(0)->LoadFishState();
             ScreenScroller::Instance->SetCurrentPanel(PanelID::CharacterSelect);
             CharacterSelect::instance->UpdateCurrentCharacter(0);
             test.TripOnSound("UI_Tick", [] { return Tank().GetTankFish(0)->Level() > 1; });
         },
         [](FailedDeal& test) {
             for (int frame = 0; frame < 60 && !test.wire.item.empty(); ++frame) test.Step();
         }},
        {"UnlockByAds",
         [](FailedDeal& test) {
             const int dragon = 15;
             Preferences::SetInt("adsWatchedFor_Dragon", CharacterArtLoader::GetArtObj(dragon)->AdCost - 1);
             CharacterSelect::instance->UpdateCurrentCharacter(dragon);
             AsStep([] { CharacterSelect::instance->PurchaseCharacterAds(); });
             test.TripOnSound("UI_Select_T");
         },
         [](FailedDeal& test) { test.WatchAd(); }},
        {"Chest",
         [](FailedDeal& test) {
             Tuning().fishCoinsPerMinuteLevel1 = 1;
             PassMinutes(300);
             test.TripOnCurrency(CurrencyTypes::Coins);
         },
         [](FailedDeal&) { AsStep([] { Tank().GetCurrentTankStage().Chest().Collect(false); }); }},
        {"ChestDoubledByAnAd",
         [](FailedDeal& test) {
             Tuning().fishCoinsPerMinuteLevel1 = 1;
             PassMinutes(300);
             AsStep([] { Tank().CollectCoins(); });
             test.Step();
             TreasureChestNotifier& popup = *Scene::Root().FindBelow<TreasureChestNotifier>(Search::IncludeInactive);
             AsStep([&] { popup.CollectDouble(); });
             test.TripOnCurrency(CurrencyTypes::Coins);
         },
         [](FailedDeal& test) { test.WatchAd(); }},
        {"AdCrab",
         [](FailedDeal& test) {
             AsStep([] { Tank().CollectAdCrab(); });
             AsStep([] { Tank().ShowAdCrabAd(); });
             test.TripOnCurrency(CurrencyTypes::Coins);
         },
         [](FailedDeal& test) { test.WatchAd(); }},
    };
}

// A ready egg and a waiting one, coins and food to spend, and a deal that fails; then the game quits.
TEST_P(FailedDeal, LeavesThePlayerWithWhatTheyHadAndAQuitStoresThat) {
    Preferences::SetString(StaticStrings::fishTankSave,
                           "0;" + EggRecord(TimeText(-1), 0, 0) + EggRecord(TimeText(4), 0, 1));
    Launch();
    Inventory::Currencies.Set(CurrencyTypes::Coins, 1'000'000, true);
    Inventory::Currencies.Set(CurrencyTypes::FishFood, 200, true);
    Step();
    GetParam().prepare(*this);
    const std::string holdings = Holdings();
    const std::string stored = Stored();

    expectedErrors = 1;
    GetParam().make(*this);
    EXPECT_EQ(Holdings(), holdings);
    EXPECT_FALSE(Tank().IsAdCrabBlockingInput());

    engine->Quit();
    EXPECT_EQ(Stored(), stored);
}

INSTANTIATE_TEST_SUITE_P(, FailedDeal, testing::ValuesIn(FailedDeal::Deals()), testing::PrintToStringParamName());
