#include "engine/animation/AnimationGraph.h"
#include "engine/graphics/Material.h"
#include "engine/scene/Resources.h"
#include "support/GameTest.h"

using Content = GameTest;

TEST_F(Content, TheWholeSceneLoadsAndWakesWithoutAnError) {
    LaunchWithTutorial();
    EXPECT_GT(Scene::ObjectCount(), 0);
    EXPECT_EQ(Logged("There is no"), 0);
}

// A template that another file names may need that file's parameters or links, and is loaded along with it.
TEST_F(Content, EveryTemplateThatNoOtherFileNamesLoadsByItself) {
    std::string everything;
    for (const std::string folder : {"scene", "settings", "templates"}) {
        for (const std::string& path : Resources::List(folder))
            everything += *Resources::Text(folder + "/" + path + ".json");
    }
    for (const std::string& path : Resources::List("templates")) {
        if (everything.find("templates/" + path + '"') != everything.npos) continue;
        EXPECT_NO_THROW(Resources::Template("templates/" + path)) << path;
    }
}

TEST_F(Content, EveryAnimationAndMaterialLoads) {
    for (const std::string& path : Resources::List("animations"))
        EXPECT_TRUE(Resources::Load<AnimationGraph>(path)) << path;
    for (const std::string& path : Resources::List("materials")) EXPECT_TRUE(Resources::Load<Material>(path)) << path;
}
