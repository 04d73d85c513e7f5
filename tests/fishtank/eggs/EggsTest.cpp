/*
 * Checks eggs from the experience that earns them to the hatch that unlocks a character. The tests
 * set currencies or write a tank save, whose text is the tank's level followed by egg records, and
 * then read the egg and hatch screens. Time passes only on the simulated clock, so countdowns can
 * be compared with fixed numbers. A podium is tapped through its click handler, followed by a
 * second for the screen to open.
 */
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "fishtank/TankTest.h"
#include "fishtank/catalogue/CharacterArtLoader.h"
#include "fishtank/collection/CharacterSelect.h"
#include "fishtank/eggs/HatchingUI.h"
#include "fishtank/eggs/UIEggScreen.h"
#include "fishtank/tank/FishPodium.h"
#include "fishtank/tank/TankStage.h"
#include "ui/pages/ScreenScroller.h"
#include "ui/panels/PanelManager.h"
#include "ui/tutorial/FTUEManager.h"

class EggsTest : public TankTest {
protected:
    // Init brings the screen up to date with the currencies and the tank before the button is
    // read. EggBar does not do this, so it shows the state as of the last call here.
    static bool IsClaimOffered() {
        UIEggScreen::instance->Init();
        return UIEggScreen::instance->Owner().FindChild("Claim")->IsActive();
    }

    static float EggBar() {
        return UIEggScreen::instance->Owner().FindChild("Progress/Bar")->Require<Slider>().Value();
    }

    static SceneObject& OnHatchScreen(std::string_view path) { return *HatchingUI::instance->Owner().FindChild(path); }

    void TapPodium() {
        Tank().GetCurrentTankStage().Owner().FindBelow<FishPodium>()->OnClick(CameraPositions::EggSolo);
        StepSeconds(1);
    }
};

TEST_F(EggsTest, TargetsFollowTheCurveAndThenRiseByTheIncrement) {
    Launch();
    Tuning().eggExpCostCurve = Curve({{0, 500}, {1, 900}, {2, 1500}});
    Tuning().eggExpCostIncrement = 100;
    const auto next = [](int target) {
        Inventory::Currencies.Set(CurrencyTypes::EggEXP_Max, target, false);
        UIEggScreen::instance->UnlockEggLogic();
        return Inventory::Currencies.Get(CurrencyTypes::EggEXP_Max);
    };
    // The curve's values are the first three targets. Past its last key the increment takes over:
    // 1500 + 100 = 1600.
    for (const auto& [from, to] : {std::pair{0, 500}, {500, 900}, {900, 1500}, {1500, 1600}}) EXPECT_EQ(next(from), to);

    FTUEManager::instance->SetScreenAsNotShown(FTUEScreens::kTapHatchButton, true);
    // While the tutorial's hatch screen is still to come, the target stays where it is.
    EXPECT_EQ(next(500), 500);
}

TEST_F(EggsTest, ClaimNeedsExperienceAPodiumAndACharacterThatIsNotSpooky) {
    Launch();
    EXPECT_FALSE(IsClaimOffered());
    Inventory::Currencies.Set(CurrencyTypes::EggEXP_Max, 1000, false);
    Inventory::Currencies.Set(CurrencyTypes::EggEXP, 1500, false);
    EXPECT_TRUE(IsClaimOffered());
    // The claim uses up 1000 of the 1500, and the remaining 500 fill half of the next 1000.
    EXPECT_EQ(EggBar(), 0.5f) << "what is past the target, behind the claim";

    Tank().AddNewEgg({});
    EXPECT_FALSE(IsClaimOffered());
    // With the podium taken nothing can be claimed, so the bar shows the full 1500 against 1000,
    // held at 1.
    EXPECT_EQ(EggBar(), 1);
    // Freeing the podium leaves the lack of characters as the one reason for the last refusal.
    Tank().RemoveEgg(*Tank().GetEgg(0));

    for (const auto& character : CharacterArtLoader::characters->charList) {
        const Egg::Rarity rarity = character->characterRarity;
        if (rarity != Egg::Rarity::Spooky) CharacterSelect::AddUnlockedCharacter(character->name, rarity);
    }
    EXPECT_FALSE(IsClaimOffered());
}

TEST_F(EggsTest, HatchScreenCountsDownAndASecondHatchDoesNothing) {
    Preferences::SetString("fishTankSave", "0;" + EggRecord(TimeText(60.5), 2, 0));
    Launch();
    // The egg has rarity 2, so this entry sets its full time, and 60.5 of 121 minutes put the bar
    // at half.
    Tuning().unlockTimers.eggMinutes[2] = 121;
    TapPodium();
    // Opening the screen takes about a second of the 1:00:30, so only the tens digit of the
    // seconds is compared.
    EXPECT_EQ(OnHatchScreen("Timer/Bar/Text").Require<Label>().Text().substr(0, 11), "01 : 00 : 2");
    EXPECT_NEAR(OnHatchScreen("Timer/Bar").Require<Slider>().Value(), 0.5f, 0.01f);
    EXPECT_FALSE(OnHatchScreen("Hatch").IsActive());
    EXPECT_FALSE(HatchingUI::IsEggReadyToHatch());

    PassMinutes(61);
    Step();
    EXPECT_TRUE(OnHatchScreen("Hatch").IsActive());
    EXPECT_TRUE(HatchingUI::IsEggReadyToHatch());

    HatchingUI::instance->HatchButtonAction();
    HatchingUI::instance->HatchButtonAction();
    // One character from the start and one from the egg; a second hatch that worked would make
    // three.
    EXPECT_EQ(CharacterSelect::UnlockedCharacterCount(), 2);
    EXPECT_EQ(Tank().GetEggCount(), 0);
}

// The tutorial's hatch screen has no way back, so its egg must not make the player wait.
TEST_F(EggsTest, TheTutorialsEggHatchesAtOnceEvenAfterTheClockWentBack) {
    Preferences::SetInt("FTUE_Finished_FTUE_HatchEgg_ClaimEgg", 1);
    // An unlock time five minutes ahead is what a clock set back leaves behind. An ordinary egg in
    // this state would hide the hatch button.
    Preferences::SetString("fishTankSave", "0;" + EggRecord(TimeText(5), 0, 0));
    LaunchWithTutorial();
    TapPodium();
    EXPECT_TRUE(OnHatchScreen("Hatch").IsActive());
    EXPECT_FALSE(OnHatchScreen("Skip").IsActive());
}

// The podium shows from the home page too. The hatch screen stands in for the egg page, so the home page's controls
// must not stay in the middle under it, nor be where its back button returns.
TEST_F(EggsTest, AnEggTappedFromTheHomePageOpensOnTheEggPage) {
    Preferences::SetString("fishTankSave", "0;" + EggRecord(TimeText(0), 0, 0));
    Launch();
    ASSERT_EQ(ScreenScroller::Instance->GetCurrentPanel(), PanelID::MainMenu);
    TapPodium();
    EXPECT_TRUE(PanelManager::Instance->IsScreenEnabled(PanelID::HatchScreen));
    EXPECT_EQ(ScreenScroller::Instance->GetCurrentPanel(), PanelID::Egg);
}
