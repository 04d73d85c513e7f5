/*
 * Puts single enemies at a chosen distance from the fish in an emptied sea, lets the run go on and
 * looks at who is dead, where things are and which warning icons show. Times and distances are
 * picked to fall clearly on one side of an enemy's limits. Several tests use an enemy a second
 * time, because a pooled one must start afresh.
 */
#include "engine/device/Display.h"
#include "engine/ui/AnchoredRect.h"
#include "run/camera/CameraController.h"
#include "run/enemies/ChargingEnemy.h"
#include "run/enemies/ShootingEnemy.h"
#include "run/spawners/ShootingFishSpawner.h"
#include "state/Inventory.h"
#include "support/RunTest.h"
#include "ui/hud/WarningIconManager.h"
#include "ui/hud/WarningIconNotifier.h"

namespace {

class EnemiesTest : public RunTest {
    void SetUp() override {
        // The base has to set up the run first, as emptying the sea needs one.
        RunTest::SetUp();
        EmptyTheSea();
    }
};

TEST_F(EnemiesTest, AChargerHitsAFishThatStaysAndComesBackFromThePoolCalm) {
    using enum ChargingEnemy::ChargingEnemyStates;
    auto& charger = Put("enemies/reef/Barracuda", {0, 8}).Require<ChargingEnemy>();
    // Brings the charger into the middle of its charge, the state that must not survive being
    // recycled.
    StepSeconds(1.3f);
    ASSERT_EQ(charger.CurrentState(), ChargeSpeedIncrease);
    charger.Recycle();
    charger.Owner().SetActive(true);
    EXPECT_EQ(charger.CurrentState(), Wandering);
    StepSeconds(2);
    EXPECT_TRUE(IsDead());
}

TEST_F(EnemiesTest, AChaserCanBeOutswumButCatchesAFishThatStops) {
    SceneObject& shark = Put("enemies/reef/ReefShark", {0, -8});
    Fish().ModifyWantedVelocity({0, 1});
    StepSeconds(2);
    EXPECT_FALSE(IsDead());
    Fish().ModifyWantedVelocity({});
    // The shark starts 8 below the fish and is 8 below it again here, so the one thing that
    // differs is that the fish has stopped.
    Fish().Owner().SetPosition(shark.Position() + Vec3(0, 8, 0));
    StepSeconds(2);
    EXPECT_TRUE(IsDead());
}

TEST_F(EnemiesTest, AJellyfishStingsOnlyAfterAnUnbrokenStay) {
    SceneObject& jelly = Put("enemies/reef/JellyPink", {8, 0});
    const auto stay = [&](float distance, int frames) {
        for (int i = 0; i < frames; ++i) {
            // Set again before each step and measured from the jellyfish, so that no drift of
            // either changes the distance.
            Fish().Owner().SetPosition(jelly.Position() - Vec3(distance, 0, 0));
            Step();
        }
    };
    stay(3.3f, 70);
    stay(8, 2);
    // Together with the first stay this makes 140 frames, but the two frames at distance 8 start
    // the count again. The 20 that follow make 90 unbroken ones, which is enough.
    stay(3.3f, 70);
    EXPECT_FALSE(IsDead());
    stay(3.3f, 20);
    EXPECT_TRUE(IsDead());
}

TEST_F(EnemiesTest, AJellyfishBackFromThePoolCountsTheStayFromItsReturn) {
    SceneObject& jelly = Put("enemies/reef/JellyPink", {8, 0});
    const auto stay = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            Fish().Owner().SetPosition(jelly.Position() - Vec3(3.3f, 0, 0));
            Step();
        }
    };
    stay(100);
    ASSERT_TRUE(IsDead());

    GameController::ResetGame.Raise();
    Step();
    ASSERT_FALSE(jelly.IsActive());
    jelly.SetPosition(Vec3(Fish().Position() + Vec2(8, 0)));
    jelly.SetActive(true);
    // 60 frames are too few and 90 are enough, so any frames carried over from the 100 before the
    // reset would show as an early death.
    stay(60);
    EXPECT_FALSE(IsDead()) << "stung by the stay of the run before";
    stay(30);
    EXPECT_TRUE(IsDead());
}

TEST_F(EnemiesTest, ACoinFishFleesAndPaysEvenWithoutASpawnPoint) {
    SceneObject& fish = Put("enemies/reef/CoinFish", {4, 0});
    StepSeconds(1);
    EXPECT_GT(fish.Position().x, 6);
    Fish().Owner().SetPosition(fish.Position());
    Step();
    EXPECT_FALSE(fish.IsActive());
    EXPECT_GT(Inventory::Currencies.Get(CurrencyTypes::Coins), 0);
}

TEST_F(EnemiesTest, ACoinFishThatDriftsToRestKeepsFacingTheWayItFled) {
    SceneObject& fish = Put("enemies/reef/CoinFish", {-4, 0});
    StepSeconds(0.5f);
    ASSERT_LT(fish.Position().x, Fish().Position().x - 4);
    // Too far off to frighten the fish again, so from here on it just coasts.
    Fish().Owner().Move({200, 0, 0});
    // Its drag halves its speed about every half second, down to steps too short to tell a heading by.
    for (int second = 0; second < 12; ++second) {
        StepSeconds(1);
        // 180 degrees is facing left. By the last round its speed has halved about 24 times, to
        // less than a ten-millionth.
        EXPECT_FLOAT_EQ(fish.LocalAngles().z, 180) << "after " << second + 1.5f << " s";
    }
}

TEST_F(EnemiesTest, ADashingFishIsDodgedByLeavingItsLineAndReturnsItsIconOnce) {
    Put("enemies/Dart");
    Fish().Owner().Move({0, 4, 0});
    StepSeconds(4);
    EXPECT_FALSE(IsDead());

    Put("enemies/Dart");
    StepSeconds(4);
    EXPECT_TRUE(IsDead());

    GameController::ResetGame.Raise();
    // An icon given back twice would lie in the pool twice, and two requests in a row would get
    // the same one.
    const SceneObject* icon = &WarningIconManager::instance->GetIcon();
    EXPECT_NE(&WarningIconManager::instance->GetIcon(), icon);
}

// It is put where it was made or last went out of sight, and would show there, and bite, for a frame.
TEST_F(EnemiesTest, ADashingFishAppearsOnlyAtTheEdgeItEntersBy) {
    SceneObject& dart = Put("enemies/Dart", {0, 4});
    // Brings the fish to the very place where the dart was put, so a dart that was there for even
    // one frame would bite it.
    Fish().Owner().Move({0, 4, 0});
    const SceneObject& body = *dart.FindChild("Visual");
    for (int frame = 0; frame < 600 && !body.IsActive(); ++frame) Step();
    ASSERT_TRUE(body.IsActive()) << "the dashing fish never showed in ten seconds";
    // The display's size as a point is its far corner, so its x in the world is the right edge.
    EXPECT_NEAR(dart.Position().x, CameraController::instance->GetWorldPos(Display::Size()).x, 0.01f);
    StepSeconds(3);
    EXPECT_FALSE(IsDead());
}

TEST_F(EnemiesTest, ADashingFishIsAnnouncedOnItsLineUntilItComes) {
    StepSeconds(0.5f);
    EXPECT_TRUE(Active<WarningIconNotifier>().empty());

    Put("enemies/Dart");
    Fish().Owner().Move({0, 4, 0});
    StepSeconds(1.5f);
    ASSERT_EQ(Active<WarningIconNotifier>().size(), 1u);
    const Vec2 place = Active<WarningIconNotifier>().front()->Owner().Require<AnchoredRect>().AnchorMin();
    // Anchors are fractions of the screen: the icon sits near the right edge, at the height of the
    // dart's line.
    EXPECT_GT(place.x, 0.8f);
    EXPECT_LT(place.y, 0.45f) << "below the fish, which has risen";

    StepSeconds(0.5f);
    EXPECT_TRUE(Active<WarningIconNotifier>().empty());
}

TEST_F(EnemiesTest, DashingFishDoNotPileUpWhileTheRunStandsStillAndAreReused) {
    GameController::SetCurrentState(GameStates::Pause);
    LoadObjects(R"({ "Darts": { "ShootingFishSpawner": {
        "shootingFishTemplate": "templates/enemies/Dart", "spawnChance": 100, "spawnCheckIntervals": 0.1 } } })");
    // Two seconds hold about twenty checks that are sure to spawn, yet one dart at a time is all
    // there may be.
    StepSeconds(2);
    ASSERT_EQ(Active<ShootingEnemy>().size(), 1u);

    const auto first = Active<ShootingEnemy>().front();
    first->Recycle();
    StepSeconds(2);
    // Compares the object itself: the spawner must reuse the recycled dart, not make another.
    EXPECT_EQ(Active<ShootingEnemy>(), std::vector({first}));
}

}  // namespace
