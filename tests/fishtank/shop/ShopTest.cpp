#include "fishtank/TankTest.h"
#include "fishtank/shop/FishFoodPurchase.h"
#include "fishtank/shop/FishTankUI.h"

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
