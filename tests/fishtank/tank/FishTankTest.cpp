/*
 * Checks how the tank reads its save, a level followed by egg records with a semicolon after each,
 * and how it writes it back. Most tests store a save, launch, and then compare the stage, the eggs
 * and the log with it. Others change the tank while it runs, by adding or removing eggs, levelling
 * up or switching skins, and some look at the stored text again afterwards. The last one loads a
 * faulty template and expects the load itself to raise.
 */
#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "engine/scene/Resources.h"
#include "fishtank/TankTest.h"
#include "fishtank/tank/TankStage.h"

namespace {

std::string StageName() {
    return FishTank::instance->GetCurrentTankStage().Owner().Name();
}

}  // namespace

TEST_F(TankTest, SaveKeepsItsFormatThroughALoad) {
    // The egg numbered 1 comes first on purpose: eggs keep the order of the save and are not
    // sorted by number, or the text could not come back unchanged.
    const std::string save = "3;" + EggRecord(TimeText(20), 2, 1) + EggRecord(TimeText(-5), 0, 0);
    Preferences::SetString("fishTankSave", save);
    Launch();

    // Levels count from 0 and stage names from 1, so level 3 shows Level4.
    EXPECT_EQ(StageName(), "Level4");
    EXPECT_EQ(Tank().GetEgg(0)->ID, 1);
    EXPECT_EQ(Inventory::Currencies.Get(CurrencyTypes::FishFood_Max), Tuning().maxFishFoodFromTankTwo);
    Tank().SaveTank();
    EXPECT_EQ(Preferences::GetString("fishTankSave"), save);
}

TEST_F(TankTest, DamagedLevelSkinAndEggsAreSetAsideAndTheRestKept) {
    // Four records to reject: two that are not egg records at all, one with rarity 7 and one with
    // the number -1.
    const std::string damaged = "{oops;[1];" + EggRecord(TimeText(1), 7, 1) + EggRecord(TimeText(1), 0, -1);
    Preferences::SetString("fishTankSave", "two;" + damaged + EggRecord("no date", 1, 0));
    Preferences::SetInt("ActiveFishTankSkin", 9);
    Launch();

    EXPECT_EQ(StageName(), "Level1");
    ASSERT_EQ(Tank().GetEggCount(), 1);
    EXPECT_EQ(Tank().GetEgg(0)->eggRarity, Egg::Rarity::Rare);
    // An egg whose date cannot be read is kept and counts as ready, so the player loses neither
    // the egg nor the wait.
    EXPECT_LE(Tank().GetEgg(0)->TimeLeft(), TimeSpan());
    EXPECT_EQ(Logged("damaged egg record"), 4);
    EXPECT_EQ(Logged("tank level \"two\""), 1);
    EXPECT_EQ(Logged("no tank skin 9"), 1);
}

// Only a damaged save has two eggs with one number. Both are the player's, and each hatches in its turn.
TEST_F(TankTest, EggsThatShareANumberAreBothKeptAndHatchOneAtATime) {
    const std::string second = EggRecord(TimeText(1), 0, 0);
    Preferences::SetString("fishTankSave", "2;" + EggRecord(TimeText(1), 1, 0) + second);
    Launch();
    ASSERT_EQ(Tank().GetEggCount(), 2);
    EXPECT_FALSE(Tank().HasEmptyPodium());

    // The lookup by number finds the first of the two, the Rare one. Removal must take that egg
    // alone, not every egg numbered 0, and it stores the tank without a call to SaveTank.
    Tank().RemoveEgg(*Tank().GetEggByID(0));
    ASSERT_EQ(Tank().GetEggCount(), 1);
    EXPECT_EQ(Tank().GetEggByID(0)->eggRarity, Egg::Rarity::Common);
    EXPECT_EQ(Preferences::GetString("fishTankSave"), "2;" + second);
}

TEST_F(TankTest, LevelPastTheLastStageShowsTheLast) {
    Preferences::SetString("fishTankSave", "40;");
    Launch();
    EXPECT_EQ(StageName(), "Level6");
    EXPECT_EQ(Logged("no stage for tank level 40"), 1);
}

TEST_F(TankTest, EggWithoutAPodiumIsKeptAndNoEggWaitsLongerThanItsTimer) {
    // At level 0 there is one podium, so egg 3 has no place to stand. Its wait of 5000 minutes is
    // cut to the hatching time of a Rare egg.
    Preferences::SetString("fishTankSave", "0;" + EggRecord(TimeText(5000), 1, 3));
    Launch();
    Tank().Toggle(false);
    Tank().Toggle(true);

    const Egg* egg = Tank().GetEggByID(3);
    ASSERT_NE(egg, nullptr);
    // The tolerance of 0.1 minutes allows for six seconds passing since the load.
    EXPECT_NEAR(egg->TimeLeft().TotalMinutes(), Egg::HatchTime(Egg::Rarity::Rare).TotalMinutes(), 0.1);
    Tank().RemoveEgg(*egg);
    EXPECT_EQ(Preferences::GetString("fishTankSave"), "0;");
}

TEST_F(TankTest, NewEggsFollowTheScriptAndTakeTheLowestFreePodium) {
    Preferences::SetString("fishTankSave", "2;");
    Launch();
    Tuning().presetUnlockRarities = {Egg::Rarity::Epic, Egg::Rarity::Rare, Egg::Rarity::Spooky};
    int added = 0;
    // Level 2 has two podiums, so the third call adds no egg and does not run its callback.
    for (int i = 0; i < 3; ++i) Tank().AddNewEgg([&] { ++added; });

    ASSERT_EQ(added, 2);
    // The first egg is ready at once; the second waits its full time.
    EXPECT_EQ(Tank().GetEggByID(0)->TimeLeft(), TimeSpan());
    EXPECT_EQ(Tank().GetEggByID(1)->TimeLeft(), Egg::HatchTime(Egg::Rarity::Rare));

    Tank().RemoveEgg(*Tank().GetEggByID(0));
    Tank().AddNewEgg({});
    // The refused call used up no place in the script: Spooky, third in the list, comes now, and
    // the count of eggs unlocked is 3, not 4.
    EXPECT_EQ(Tank().GetEggByID(0)->eggRarity, Egg::Rarity::Spooky);
    EXPECT_EQ(Preferences::GetInt("EggsUnlocked"), 3);
}

TEST_F(TankTest, EveryStageAndSkinHasOnePodiumBelowLevelTwoAndTwoFromThere) {
    Launch();
    for (int level = 0; level <= 5; ++level) {
        for (int skin = -1; skin < 3; ++skin) {
            Preferences::SetInt("ActiveFishTankSkin", skin);
            Tank().Toggle(true);
            EXPECT_EQ(Tank().GetCurrentTankStage().GetPodiumCount(), level < 2 ? 1 : 2) << StageName();
            // Counted with no frame in between, so the stage shown before must already be gone
            // when Toggle returns.
            EXPECT_EQ(Tank().Owner().FindAllBelow<TankStage>().size(), 1u);
        }
        // Level 5 is the last one checked, so the tank is not raised beyond it.
        if (level < 5) Tank().LevelUp();
    }
}

TEST_F(TankTest, QuittingBeforeTheTankHasStartedLeavesItsSaveAlone) {
    Preferences::SetString("fishTankSave", "3;");
    Scene::Load("scene/Main");
    // No frame runs between the load and the quit. A tank that stored itself here would replace
    // level 3 with a level it had not yet read.
    engine->Quit();
    EXPECT_EQ(Preferences::GetString("fishTankSave"), "3;");
}

// Earnings below nothing would leave the tutorial pointing at a chest that cannot be opened.
TEST_F(TankTest, AClockSetBackDuringTheTutorialLeavesTheChestItsGift) {
    LaunchWithTutorial();
    Tuning().fishCoinsPerMinuteLevel1 = 1;
    PassMinutes(-30);
    // At 1 coin a minute, going back 30 minutes would otherwise take 30 coins off the gift.
    EXPECT_EQ(Tank().GetAvailableCoins(false), Tank().preFTUECoins);
}

TEST_F(TankTest, ATankWithoutAStageForEachLevelStopsTheLoadNamingItsFileAndObject) {
    Resources::Override("templates/Stage.json", R"({ "TankStage": {} })");
    // One list is empty, the other has a null in its second place; a valid first stage must not
    // hide the gap.
    for (const char* levels : {"[]", R"(["Stage", null])"}) {
        Resources::Override("templates/BadTank.json",
                            std::string(R"({ "children": { "Stage": { "extends": "templates/Stage" } },
            "FishTank": { "tankLevels": )") +
                                levels + " } }");
        EXPECT_THAT([] { Resources::Template("templates/BadTank"); },
                    testing::ThrowsMessage<ContentError>(testing::AllOf(
                        testing::HasSubstr("templates/BadTank.json"), testing::HasSubstr("object 'BadTank' (FishTank)"),
                        testing::HasSubstr("tankLevels"))))
            << levels;
    }
}
