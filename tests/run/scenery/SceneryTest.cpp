/*
 * Steps scenery components through time and compares their places and angles with values worked
 * out by hand.
 */
#include "run/scenery/SimpleMovement.h"
#include "support/GameTest.h"

namespace {

using SceneryTest = GameTest;

TEST_F(SceneryTest, TheRayThatLeavesComesBackAtTheOtherEnd) {
    LoadObjects(R"({ "Row": {
        "ScrollLightRays": { "rayTemplate": "Ray", "numRays": 5, "spacing": 10, "scrollDir": [-1, 0, 0], "scrollSpeed": 12 },
        "children": { "Ray": { "LightRay": { "rayWidth": 1 } } } } })");
    StepSeconds(1);
    EXPECT_FALSE(At("Row").Child(0).IsActive());
    // The rays are 10 apart and move 12 to the left, so the second is at -1 and the first, due at
    // -11, has gone round by 5 * 10 to 39.
    EXPECT_NEAR(At("Row").Child(1).Position().x, 39, 0.01);
    EXPECT_NEAR(At("Row").Child(2).Position().x, -1, 0.01);
}

// The ring's copies are made at the top of the scene; each moves under the fan as it wakes, keeping its own turn.
TEST_F(SceneryTest, ARingOfCopiesGathersUnderTheFanThatSwivelsIt) {
    LoadObjects(
        R"({ "Fan": { "position": [0, 5, 0], "RotateBackAndForth": {}, "Instantiator": { "arcTemplate": "Blade" },
        "children": { "Blade": { "position": [2, 0, 0], "ChildToTransform": { "targetParent": "/Fan" } } } } })");
    Step();
    SceneObject& fan = At("Fan");
    // The template blade and twelve copies, 30 degrees apart.
    ASSERT_EQ(fan.ChildCount(), 13);
    for (int k = 0; k < 12; ++k) {
        const SceneObject& copy = fan.Child(k + 1);
        EXPECT_EQ(copy.LocalPosition(), Vec3()) << k;
        EXPECT_NEAR(copy.LocalAngles().y, 30.0f * static_cast<float>(k), 0.01) << k;
    }
    // The swing fits 10 * sin(t): its peak comes at pi / 2 and its trough pi later.
    StepSeconds(kPi / 2);
    EXPECT_NEAR(fan.LocalAngles().y, 10, 0.3);
    StepSeconds(kPi);
    EXPECT_NEAR(fan.LocalAngles().y, -10, 0.3);
}

TEST_F(SceneryTest, ASwimmerTurnsAtTheEndsOfItsRangeAndRestsOutOfView) {
    Launch();
    LoadObjects(
        R"({ "Swimmer": { "SimpleMovement": { "swimDirection": [1, 0, 0], "swimSpeed": 1, "swimRange": 5 } } })");
    Step();
    SceneObject& swimmer = At("Swimmer");
    const auto swim = [&](int seconds) {
        // Updates the swimmer alone, in steps of 0.01 seconds, without stepping the rest of the
        // scene.
        for (int i = 0; i < seconds * 100; ++i) swimmer.Require<SimpleMovement>().EntityUpdate(0.01f);
        return swimmer.Position().x;
    };
    // It reaches 5 and is back at 3 after seven seconds; ten more take it to -5 and then to -3.
    // The sign of the y scale tells its heading.
    EXPECT_NEAR(swim(7), 3, 0.05);
    EXPECT_LT(swimmer.LocalScale().y, 0);
    EXPECT_NEAR(swim(10), -3, 0.05);
    EXPECT_GT(swimmer.LocalScale().y, 0);

    swimmer.SetPosition({500, 0, 0});
    EXPECT_EQ(swim(1), 500);
}

}  // namespace
