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
