#include "engine/animation/AnimationGraph.h"
#include "engine/scene/Resources.h"
#include "support/GameTest.h"

using Content = GameTest;

TEST_F(Content, TheWholeSceneLoadsAndWakesWithoutAnError) {
    LaunchWithTutorial();
    EXPECT_GT(Scene::ObjectCount(), 0);
}

TEST_F(Content, EveryAnimationLoads) {
    for (const std::string& path : Resources::List("animations"))
        EXPECT_TRUE(Resources::Load<AnimationGraph>(path)) << path;
}
