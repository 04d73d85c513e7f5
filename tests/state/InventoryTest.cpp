/*
 * Checks what the inventory and the save handler keep in memory against what reaches the
 * preferences. Most tests store preferences before they call Launch, because launching reads the
 * save version and settles whether the coins survive. Results are then read straight from the
 * preferences, so an amount held only in memory cannot pass for a stored one.
 */
#include <climits>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/preferences/Preferences.h"
#include "run/flow/GameController.h"
#include "state/Inventory.h"
#include "state/MetaSystem.h"
#include "state/SaveHandler.h"
#include "support/GameTest.h"

namespace {

using InventoryTest = GameTest;
using enum CurrencyTypes;

// Spelled out instead of asked from the collection, so a change in how keys are built, which would
// orphan existing saves, fails here.
constexpr char kCoinsKey[] = "Inventory_Inventory+Collection`1[Inventory+CurrencyTypes]_Coins";

TEST_F(InventoryTest, AFirstLaunchStoresEveryEntryAndTheFirstEggsCost) {
    Launch();
    EXPECT_EQ(Preferences::GetInt("SaveVersion"), 20170519);
    EXPECT_EQ(Inventory::Currencies.Get(EggEXP_Max), 500);
    for (const char* key : {kCoinsKey, "Inventory_Inventory+Collection`1[Inventory+CurrencyTypes]_Invalid",
                            "Inventory_Inventory+Collection`1[Inventory+FragmentTypes]_Fragment42",
                            "Inventory_Inventory+Collection`1[Inventory+CollectibleTypes]_ReplaceMeWithSomething"}) {
        // The default of -1 tells a missing entry from a stored 0.
        EXPECT_EQ(Preferences::GetInt(key, -1), 0) << key;
    }
}

TEST_F(InventoryTest, AnOlderSaveLosesOnlyItsCoins) {
    Preferences::SetInt("SaveVersion", 1);
    Preferences::SetInt(kCoinsKey, 900);
    Preferences::SetInt(Inventory::Currencies.GetPreferenceKey(HiScore), 77);
    Launch();
    EXPECT_EQ(Preferences::GetInt(kCoinsKey), 0);
    EXPECT_EQ(Inventory::Currencies.Get(HiScore), 77);
}

TEST_F(InventoryTest, AVersionStoredAsAnotherTypeCountsAsAnOlderSave) {
    Preferences::SetString("SaveVersion", "20170519");
    Preferences::SetInt(kCoinsKey, 900);
    Launch();
    EXPECT_EQ(Preferences::GetInt(kCoinsKey), 0);
    EXPECT_EQ(Preferences::GetInt("SaveVersion"), 20170519);
}

TEST_F(InventoryTest, AStoredAmountLoadsAsItStandsBelowZeroToo) {
    Preferences::SetInt("SaveVersion", 20170519);
    Preferences::SetInt(Inventory::Currencies.GetPreferenceKey(HiScore), -7);
    Launch();
    EXPECT_EQ(Inventory::Currencies.Get(HiScore), -7);
}

// No Launch here: the controller exists but has not loaded, so a save on losing focus would put
// the empty inventory's 0 over the 900.
TEST_F(InventoryTest, LosingFocusBeforeItHasLoadedOverwritesNothing) {
    Preferences::SetInt(kCoinsKey, 900);
    Scene::Create("Controller").Add<GameController>();
    engine->SetFocus(false);
    EXPECT_EQ(Preferences::GetInt(kCoinsKey), 900);
}

TEST_F(InventoryTest, SpendsOnlyWhatIsThereAndWritesThroughOnlyWhenAsked) {
    Launch();
    auto& purse = Inventory::Currencies;
    purse.Add(Coins, 10, false);
    // The 10 coins are in memory only, so the preference still has the 0 from the launch.
    EXPECT_EQ(Preferences::GetInt(kCoinsKey), 0);
    // Taking away -5 adds 5. Writing through stores the whole amount, 10 + 5 = 15, including the
    // earlier unwritten 10.
    EXPECT_TRUE(purse.Subtract(Coins, -5, true));
    EXPECT_EQ(Preferences::GetInt(kCoinsKey), 15);

    // One more than the 15 there is refused and logged, and the balance stays, so that taking
    // exactly 15 still succeeds.
    EXPECT_FALSE(purse.Subtract(Coins, 16, true));
    EXPECT_EQ(Logged("Inventory item Coins is going into negative"), 1);
    EXPECT_TRUE(purse.Subtract(Coins, 15, true));

    purse.Set(Coins, INT_MAX, false);
    // Amounts wrap round at the top of the range; they are neither clamped nor refused.
    purse.Add(Coins, 1, false);
    EXPECT_EQ(purse.Get(Coins), INT_MIN);

    EXPECT_EQ(Inventory::GetMaxCurrencyType(FishFood), FishFood_Max);
    EXPECT_THROW(Inventory::GetMaxCurrencyType(HiScore), ArgumentError);
}

TEST_F(InventoryTest, TheSaveHandlerHoldsWritesBackUntilAFlush) {
    SaveHandler::SetInt("kept", 3);
    SaveHandler::SetInt("dropped", 4);
    SaveHandler::SetFloat("real", 0.5f);
    EXPECT_EQ(SaveHandler::GetInt("kept"), 3);
    // An entry of another type counts as absent: the float gives the default, not a rounded 0.
    EXPECT_EQ(SaveHandler::GetInt("real", -1), -1);
    EXPECT_FALSE(Preferences::HasKey("kept"));

    SaveHandler::DeleteKey("dropped");
    SaveHandler::Flush();
    EXPECT_EQ(Preferences::GetInt("kept"), 3);
    EXPECT_FALSE(SaveHandler::HasKey("dropped"));
}

// A step that flushes takes back what it stored when it raises, so the writes it flushed must wait in the cache again.
TEST_F(InventoryTest, AStepThatFlushesTheSaveHandlerAndRaisesLeavesItsWritesWaiting) {
    SaveHandler::SetInt("earlier", 1);
    Log::Guard(nullptr, [] {
        SaveHandler::SetInt("shown", 1);
        SaveHandler::Flush();
        throw Error("The step failed");
    });
    // The guard catches the error but counts it as escaped, so the fixture has to expect it.
    expectedErrors = 1;
    EXPECT_FALSE(Preferences::HasKey("earlier"));
    EXPECT_FALSE(SaveHandler::HasKey("shown"));
    // Shows that the earlier write was waiting in the cache and not lost with the step.
    SaveHandler::Flush();
    EXPECT_EQ(Preferences::GetInt("earlier"), 1);
}

}  // namespace
