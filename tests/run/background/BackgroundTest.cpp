/*
 * Checks that nine background tiles follow the player, change with the upgrades and go back to the
 * first set on a reset, and that a wave surface collides along its waves. ActiveTiles searches the
 * scene afresh on every call, because upgrades and resets change which tiles there are. Index 4 is
 * taken as the middle of the nine.
 */
#include "engine/graphics/Material.h"
#include "engine/physics/EdgeCollider.h"
#include "engine/scene/Resources.h"
#include "run/background/BackgroundKit.h"
#include "run/background/BackgroundParallax.h"
#include "run/background/EnvironmentWaveSurface.h"
#include "run/flow/GameController.h"
#include "run/player/Player.h"
#include "support/GameTest.h"

namespace {

using BackgroundTest = GameTest;

std::vector<Ref<BackgroundKit>> ActiveTiles() {
    return Scene::Root().FindAllBelow<BackgroundKit>();
}

TEST_F(BackgroundTest, TheGridFollowsTheFishAndTheSetsFollowItsForms) {
    Launch();
    const Vec2 reefSize = ActiveTiles().at(0)->Size();
    // At 0.6 of a tile the player is past the middle tile's edge, so the grid moves over by one
    // whole width.
    Player::instance->Owner().SetPosition({reefSize.x * 0.6f, 0, 0});
    Step();
    EXPECT_EQ(ActiveTiles().at(4)->Owner().Position(), Vec3(reefSize.x, 0, 0));

    // One more transformation than there are sets, all within one fade.
    for (int i = 0; i < 3; ++i) BackgroundParallax::instance->UpgradeBackgroundkits();
    // Three sets of nine tiles overlap while they fade, and the third upgrade adds no fourth set.
    EXPECT_EQ(ActiveTiles().size(), 27);
    StepSeconds(2.6f);
    ASSERT_EQ(ActiveTiles().size(), 9);
    EXPECT_TRUE(ActiveTiles()[4]->CheckPointInRect(Player::instance->Position()));
    EXPECT_NE(ActiveTiles()[4]->Size(), reefSize);
}

TEST_F(BackgroundTest, AResetDuringAFadeLeavesOnlyTheFirstSetInItsOwnColour) {
    Launch();
    for (int i = 0; i < 2; ++i) BackgroundParallax::instance->UpgradeBackgroundkits();
    StepSeconds(1);
    GameController::ResetGame.Raise();
    StepSeconds(2);
    ASSERT_EQ(ActiveTiles().size(), 9);
    EXPECT_EQ(ActiveTiles()[4]->Owner().Position(), Vec3());
    EXPECT_EQ(Resources::Load<Material>("sea/Reef")->color, Color::White());
}

TEST_F(BackgroundTest, TheSurfaceCollidesWhereItsWavesAreAndIgnoresEmptyOnes) {
    // The second wave gives no amplitude and the third no length, so the first alone shapes the
    // surface.
    LoadObjects(R"({ "Eye": { "tag": "MainCamera", "Camera": {} },
        "Acid": { "scale": [40, 10, 1], "EnvironmentWaveSurface": { "layer": "Acid", "segmentsPerUnit": 0.125, "waves": [
            { "waveLength": 40, "amplitude": 2 }, { "waveLength": 7, "chop": 1 }, { "amplitude": 5 }] } } })");
    Step();
    const auto& surface = At("Acid").Require<EnvironmentWaveSurface>();
    EXPECT_NEAR(surface.SurfaceHeight(5, false), 1, 0.001);
    EXPECT_NEAR(surface.SurfaceHeight(15, true), 2, 0.001);
    EXPECT_EQ(surface.SurfaceHeight(40, false), 0);
    // Scaled by 40 and 10, the point (0.25, 0.2) lies at (10, 2), as high as the first wave's
    // amplitude.
    EXPECT_NEAR((At("Acid").Require<EdgeCollider>().Points().at(1) - Vec2(0.25f, 0.2f)).Length(), 0, 0.001);
    EXPECT_EQ(At("Acid").OwnLayer(), Layer::Named("Death"));
}

}  // namespace
