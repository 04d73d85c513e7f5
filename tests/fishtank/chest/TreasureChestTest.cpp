/*
 * Checks what the treasure chest pays, how the tutorial's bonus joins a collection, and which
 * touches open the chest. The fixture launches the game and sets one coin a minute with a limit of
 * 500, so minutes passed on the simulated clock equal coins earned. The chest is updated after
 * those settings change.
 */
#include "core/Quenvale/Events/EventManager.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/graphics/Camera.h"
#include "fishtank/TankTest.h"
#include "fishtank/chest/TreasureChest.h"
#include "fishtank/tank/TankStage.h"
#include "services/events/GameEvents.h"
#include "ui/popups/PopupWindowUI.h"
#include "ui/tutorial/FTUEManager.h"
#include "ui/widgets/Collider2DButton.h"

class ChestTest : public TankTest {
protected:
    ChestTest() {
        Launch();
        Tuning().fishCoinsPerMinuteLevel1 = 1;
        Tuning().maxCoinsBeforeUpgrade = 500;
        Tank().UpdateActiveChest();
    }

    static TreasureChest& Chest() { return Tank().GetCurrentTankStage().Chest(); }
};

// The limit applies before the doubling: 800 earned become 500, then 1000. All cases share one
// chest, so each collection must also leave it empty for the next.
TEST_F(ChestTest, PaysUpToItsCapacityAndLosesTheRest) {
    const struct {
        int earned;
        bool doubled;
        int paid;
    } cases[] = {{300, false, 300}, {300, true, 600}, {800, false, 500}, {800, true, 1000}, {0, true, 0}};

    for (const auto& [earned, doubled, paid] : cases) {
        const int before = Coins();
        PassMinutes(earned);
        EXPECT_EQ(Tank().IsChestFull(), earned >= 500);
        Chest().Collect(doubled);
        EXPECT_EQ(Coins() - before, paid) << earned;
        EXPECT_EQ(Tank().GetAvailableCoins(false), 0);
    }
}

TEST_F(ChestTest, TutorialBonusIsDoubledTooAndPaidOnce) {
    FTUEManager::instance->SetScreenAsNotShown(FTUEScreens::kCollectCoins, true);
    PassMinutes(10);
    Tank().CollectCoins();
    Chest().Collect(true);
    Chest().Collect(false);
    // The bonus is added before the doubling, and the second collection adds nothing. Comparing
    // with the whole balance relies on starting with no coins.
    EXPECT_EQ(Coins(), (10 + Tank().preFTUECoins) * 2);
}

// The tutorial's report of the opened chest fails, so its screen is not shown, and no bonus may wait for a collection.
TEST_F(ChestTest, AnOpeningOfTheTutorialsChestThatFailsLeavesNoBonusWaiting) {
    FTUEManager::instance->SetScreenAsNotShown(FTUEScreens::kCollectCoins, true);
    PassMinutes(10);
    Quenvale::Events::EventManager::Listen<FTUEEvent>([] { throw Error("no report"); });
    // The guard stops the error from leaving the test, and the fixture is told to expect one.
    expectedErrors = 1;
    Log::Guard(nullptr, [] { Chest().BeginCollect(); });
    Quenvale::Events::EventManager::RemoveAllListeners<FTUEEvent>();

    EXPECT_FALSE(FTUEManager::instance->HasScreenAlreadyBeenShown(FTUEScreens::kCollectCoins));
    EXPECT_EQ(Chest().PendingBonus(), 0);
}

TEST_F(ChestTest, AFingerThatLeftWhileTheChestWasNotListeningCannotOpenItWithTheNextRelease) {
    Collider2DButton& button = Chest().Owner().Require<Collider2DButton>();
    const Vec2 onChest = Tank().cam->WorldToScreen(Chest().Owner().Position()).XY();
    // Without this check, a point that missed the chest would let the first half pass for the
    // wrong reason.
    ASSERT_TRUE(button.TakesTouchAt(onChest));
    PassMinutes(10);

    finger.Down(onChest);
    button.SetEnabled(false);
    finger.Up();
    button.SetEnabled(true);
    // This press begins elsewhere and only its release is on the chest, so a popup could come only
    // from the earlier press being remembered. The tap afterwards shows that the chest still
    // opens.
    finger.Drag({270, 900}, onChest - Vec2(270, 900));
    StepSeconds(1);
    EXPECT_FALSE(PopupWindowUI::instance->IsShowing());

    finger.Tap(onChest);
    StepSeconds(1);
    EXPECT_TRUE(PopupWindowUI::instance->IsShowing());
}
