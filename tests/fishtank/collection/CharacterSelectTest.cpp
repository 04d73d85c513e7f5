/*
 * Checks the character page in the running game: unlocking by adverts, feeding, the strip of forms
 * and the mark on the selected character. Most tests write a save, launch the game, move the
 * carousel by index and then compare the labels, scene objects or stored preferences. Index 0 is
 * Pip and 15 is Dragon. Saves that the launch has to read must be written before it, while the
 * advert count is read from the preferences later and may be replaced between purchases.
 */
#include <climits>

#include "engine/ui/Label.h"
#include "fishtank/TankTest.h"
#include "fishtank/catalogue/CharacterArt.h"
#include "fishtank/catalogue/CharacterArtLoader.h"
#include "fishtank/collection/CharacterSelect.h"
#include "ui/localisation/LocManager.h"

using CharacterSelectTest = TankTest;

TEST_F(CharacterSelectTest, AnAdCountsForTheCharacterItWasAskedForWhereverTheCarouselIsByThen) {
    const int dragon = 15;
    Preferences::SetInt("adsWatchedFor_Dragon", 4);
    Launch();
    ASSERT_EQ(CharacterArtLoader::GetArtObj(dragon)->name, "Dragon");
    CharacterSelect& page = *CharacterSelect::instance;
    page.UpdateCurrentCharacter(dragon);
    page.PurchaseCharacterAds();
    // The carousel moves on while the advert is still showing. Crediting whatever is in the middle
    // when it ends would give the fifth view to character 1 and leave Dragon locked.
    page.UpdateCurrentCharacter(1);

    WatchAd();
    EXPECT_EQ(Preferences::GetString("unlockedCharacters"), "Pip;Dragon;");
    EXPECT_EQ(Preferences::GetString("selectedCharacter"), "Dragon");
}

// A count stored beyond the price, as after a lower price came out, still gains one, and the highest count holds.
TEST_F(CharacterSelectTest, AWatchedAdAddsOneToTheStoredCountAndTheHighestCountHolds) {
    Launch();
    CharacterSelect& page = *CharacterSelect::instance;
    page.UpdateCurrentCharacter(15);
    // The second pair guards the addition, as one more than INT_MAX would overflow a signed int.
    for (const auto& [stored, counted] : {std::pair{7, 8}, {INT_MAX, INT_MAX}}) {
        Preferences::SetInt("adsWatchedFor_Dragon", stored);
        page.PurchaseCharacterAds();
        // A failed ASSERT inside WatchAd returns only from WatchAd, so this wrapper is needed to
        // end the test as well.
        ASSERT_NO_FATAL_FAILURE(WatchAd()) << stored;
        StepSeconds(1);
        EXPECT_EQ(Preferences::GetInt("adsWatchedFor_Dragon"), counted) << stored;
        EXPECT_EQ(Preferences::GetString("selectedCharacter"), "Dragon") << stored;
    }
}

// The page beside the tank and the settings shows the upgrade's lower need, and the words of the new language.
TEST_F(CharacterSelectTest, TheFeedingPageFollowsAnUpgradeAndALanguageChosenOnOtherPages) {
    Preferences::SetString("fishTankSave", "3;");
    Preferences::SetString("Pip_ZenStats", FishRecord(1, TimeText(0), 120));
    Launch();
    CharacterSelect& page = *CharacterSelect::instance;
    const auto text = [&](const char* path) { return page.Owner().FindChild(path)->Require<Label>().Text(); };
    page.UpdateCurrentCharacter(0);
    // The need at tank level 3 is 200, of which 120 are fed.
    ASSERT_EQ(text("Growth/Feed/Face/Amount"), "80");

    Tank().LevelUp();
    Step();
    EXPECT_EQ(text("Growth/Feed/Face/Amount"), "30") << "a need of 150 at level 4, of which 120 are fed";

    LocManager::Instance->SetLanguage(LocManager::Languages::French);
    Step();
    EXPECT_EQ(text("Rarity"), "Commun");
    EXPECT_EQ(text("Growth/Level"), "NIVEAU 1");
}

// The tank's discount can bring the need below what the fish has already eaten; a feed then has nothing to spend.
TEST_F(CharacterSelectTest, AFishFedBeyondADiscountedNeedIsNotPaidBackByFeeding) {
    Preferences::SetString("fishTankSave", "4;");
    // The text is kept because the comparison at the end needs the very same time in it.
    const std::string record = FishRecord(1, TimeText(0), 190);
    Preferences::SetString("Pip_ZenStats", record);
    Launch();
    Inventory::Currencies.Set(CurrencyTypes::FishFood, 50, false);
    CharacterSelect& page = *CharacterSelect::instance;
    page.UpdateCurrentCharacter(0);

    // The need at this tank level is 150 and 190 are eaten, which leaves -40. Spending that amount
    // unchecked would raise the food from 50 to 90 and lower the fish's record to 150.
    page.Feed();
    EXPECT_EQ(Inventory::Currencies.Get(CurrencyTypes::FishFood), 50);
    EXPECT_EQ(Preferences::GetString("Pip_ZenStats"), record);
}

TEST_F(CharacterSelectTest, TheFormsStripShowsEveryFormOfTheCharacterInTheMiddle) {
    Launch();
    CharacterSelect& page = *CharacterSelect::instance;
    const SceneObject& strip = *page.Owner().FindChild("Forms/Row");
    // Going through several characters on one page also shows that the strip drops the previous
    // forms: the number of slots must match and each slot must hold exactly one form.
    for (const int charID : {0, 6, 15}) {
        page.UpdateCurrentCharacter(charID);
        const CharacterArt& art = *CharacterArtLoader::GetArtObj(charID)->artObj;
        ASSERT_EQ(strip.ChildCount(), art.LevelCount()) << charID;
        for (int level = 0; level < art.LevelCount(); ++level) {
            const SceneObject& form = strip.Child(level).Child(0);
            EXPECT_EQ(strip.Child(level).ChildCount(), 1);
            EXPECT_EQ(form.OwnLayer(), Layer::Named("UI"));
            EXPECT_EQ(form.ChildCount(), art.GetLevel(level).artGO->Child(0).ChildCount());
        }
    }
}

// The reveal screen's "use it now" selects a character that the carousel need not have in the middle.
TEST_F(CharacterSelectTest, TheTickMarksACharacterSelectedAwayFromTheCarousel) {
    Preferences::SetString("unlockedCharacters", "Pip;Bumble;");
    Launch();
    CharacterSelect& page = *CharacterSelect::instance;
    page.UpdateCurrentCharacter(0);
    page.SelectCharacter("Bumble");
    // Pip stays in the middle, so the tick has to appear on the neighbouring visual, which shows
    // Bumble.
    EXPECT_NE(page.Owner().FindChild("Carousel/Content/Visual 1/Fish/Tick"), nullptr);
    EXPECT_EQ(Preferences::GetString("selectedCharacter"), "Bumble");
}
