#include "fishtank/TankTest.h"
#include "fishtank/catalogue/CharacterArtLoader.h"
#include "fishtank/collection/CharacterSelect.h"
#include "platform/services/LocalAdMediation.h"
#include "support/Finger.h"

using CharacterSelectTest = TankTest;

TEST_F(CharacterSelectTest, AnAdCountsForTheCharacterItWasAskedForWhereverTheCarouselIsByThen) {
    const int dragon = 15;
    Preferences::SetInt("adsWatchedFor_Dragon", 4);
    Launch();
    ASSERT_EQ(CharacterArtLoader::GetArtObj(dragon)->name, "Dragon");
    CharacterSelect& page = *CharacterSelect::instance;
    page.UpdateCurrentCharacter(dragon);
    page.PurchaseCharacterAds();
    page.UpdateCurrentCharacter(1);

    StepSeconds(4);
    Finger finger([this] { Step(); });
    finger.Tap(LocalAdMediation::Installed().CloseButton().value().Centre());
    Step();
    EXPECT_EQ(Preferences::GetString("unlockedCharacters"), "Pip;Dragon;");
    EXPECT_EQ(Preferences::GetString("selectedCharacter"), "Dragon");
}

// The tank's discount can bring the need below what the fish has already eaten; a feed then has nothing to spend.
TEST_F(CharacterSelectTest, AFishFedBeyondADiscountedNeedIsNotPaidBackByFeeding) {
    Preferences::SetString("fishTankSave", "4;");
    const std::string record = R"({"level":1,"fishFoodUsed":190,"lastCollectTime":")" + TimeText(0) + R"("})";
    Preferences::SetString("Pip_ZenStats", record);
    Launch();
    Inventory::Currencies.Set(CurrencyTypes::FishFood, 50, false);
    CharacterSelect& page = *CharacterSelect::instance;
    page.UpdateCurrentCharacter(0);

    page.Feed();
    EXPECT_EQ(Inventory::Currencies.Get(CurrencyTypes::FishFood), 50);
    EXPECT_EQ(Preferences::GetString("Pip_ZenStats"), record);
}
