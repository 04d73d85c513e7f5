#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "fishtank/TankTest.h"
#include "fishtank/shop/FishFoodPurchase.h"
#include "fishtank/shop/FishTankUI.h"
#include "state/StaticStrings.h"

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

// The tap spends through the shop and then grants through the tank, which has lost its crab. Neither side may stay.
TEST_F(ShopTest, AnUpgradeWhoseGrantRaisesKeepsThePriceAndStoresNothing) {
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
    EXPECT_EQ(Preferences::GetInt(coinsKey), 1'000'000);
    EXPECT_EQ(Preferences::GetString(StaticStrings::fishTankSave), tankSave);
}
