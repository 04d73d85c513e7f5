/*
 * Checks how chunks of sea are chosen, laid out, filled and taken back. The first tests work on
 * the weight tables alone; the others run a whole game and follow objects through their pools.
 * What recurs is that a pooled object is switched off and on instead of being made anew, so state
 * from its last use, such as a fade, a level or the spawn point that placed it, must not reach the
 * next one.
 */
#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <set>

#include "core/pools/ObjectPool.h"
#include "engine/graphics/Drawable.h"
#include "run/chunks/Kit.h"
#include "run/enemies/EnemyPool.h"
#include "run/enemies/SeaMine.h"
#include "run/levelobjects/Coin.h"
#include "run/levelobjects/KitFading.h"
#include "run/levelobjects/Obstacle.h"
#include "run/spawners/ChancePooledObjectSpawner.h"
#include "run/spawners/EnemySpawner.h"
#include "support/RunTest.h"

namespace {

TEST(SpawnPercentages, NormalisesToAHundredOrGivesUp) {
    using Weights = decltype(SpawnPercentages::percentArr);
    // 60 + 30 lacks 10, and the two weighted levels get 5 each. 1 + 1 + 120 is 22 too much, all of
    // it taken from the 120. 1 + 1 stays as it is. In the last case the 40 belongs to level 3,
    // which the mask 0b111 leaves out, so 50 + 50 already makes a hundred.
    const std::pair<Weights, Weights> cases[] = {
        {{60, 30}, {65, 35}}, {{1, 1, 120}, {1, 1, 98}}, {{1, 1}, {1, 1}}, {{50, 0, 50, 40}, {50, 0, 50, 40}}};
    for (const auto& [given, expected] : cases) {
        SpawnPercentages table{.levels = static_cast<SpawnLevels>(0b111), .percentArr = given};
        table.Normalise();
        EXPECT_EQ(table.percentArr, expected);
    }
}

TEST(SpawnPercentages, RollsOnlyAllowedLevelsWithAWeight) {
    const SpawnPercentages table{.levels = static_cast<SpawnLevels>(0b11101), .percentArr = {0, 50, 40, 60, 0}};
    // The mask 0b11101 leaves out level 1, so its 50 doesn't count. Rolls 1 to 40 fall to level 2
    // and 41 to 100 to level 3; 101 is past the sum and gives -1.
    for (const auto& [roll, level] : {std::pair{1, 2}, {40, 2}, {41, 3}, {100, 3}, {101, -1}}) {
        EXPECT_EQ(table.LevelFor(roll), level);
    }
}

// Without an obstacle to drift away, nothing would take a faded chunk back.
TEST_F(RunTest, EveryChunkDrawsOnlyEnemiesThatExistAndAllButTheFirstHoldAnObstacle) {
    for (const std::string& name : Resources::List("templates/chunks")) {
        if (name.starts_with("layouts/") || name.starts_with("parts/")) continue;
        SCOPED_TRACE(name);
        const SceneObject& chunk = Resources::Template("templates/chunks/" + name);
        EXPECT_EQ(chunk.FindBelow<Obstacle>() == nullptr, name.ends_with("Nursery"));
        // The level is drawn at random, so many draws are needed to meet the rare ones too.
        for (int i = 0; i < 500; ++i) {
            float radius = 0;
            const int level = chunk.Require<Kit>().RollSpawner(radius);
            ASSERT_GT(radius, 0);
            // Fetching an enemy shows that the rolled level has one. It goes straight back, so the
            // next draw can use it again.
            EnemyPool::instance->Recycle(level, EnemyPool::instance->GetEnemy(level, {}));
        }
    }
}

TEST_F(RunTest, NineChunksTileAroundThePlayerWhereverItGoes) {
    // A paused run keeps the fish where SetPosition puts it.
    GameController::SetCurrentState(GameStates::Pause);
    // The moves go one cell sideways, then diagonally, then sideways again. A cell is 60 by 60.
    for (const Vec2Int cell : {Vec2Int{1, 1}, {2, 1}, {1, 0}, {0, 0}}) {
        Fish().Owner().SetPosition(Vec3(cell * Vec2(60, 60)));
        Step(2);
        std::set<Vec2Int> inPlay;
        for (const auto& kit : Active<Kit>()) {
            const Vec2Int apart = kit->Getlocation() - cell;
            EXPECT_LE(std::max(std::abs(apart.x), std::abs(apart.y)), 1);
            EXPECT_EQ(kit->Centre(), kit->Getlocation() * Vec2(60, 60));
            inPlay.insert(apart);
        }
        // There are nine offsets of at most 1 on both axes, so nine different ones mean that the
        // block around the player has no gap.
        EXPECT_EQ(inPlay.size(), 9u);
    }
}

TEST_F(RunTest, PooledChunksSwitchOnSpawnPointsThatNeverRanAFrame) {
    StepSeconds(1);
    // FindBelow passes over what is switched off, so a spawner found here is one that is on.
    for (const auto& kit : Active<Kit>()) EXPECT_TRUE(kit->Owner().FindBelow<EnemySpawner>()) << kit->ToString();
}

TEST_F(RunTest, ARunAfterBothTransformationsHasOnlyFreshThingsOfTheFirstTier) {
    // Reaching these two levels transforms the fish, which leaves chunks and enemies of higher
    // tiers about when the run is reset.
    for (const int level : {5, 10}) {
        Fish().SetLevel(level);
        StepSeconds(0.5f);
    }
    GameController::ResetGame.Raise();
    Step(2);
    EXPECT_EQ(Active<Kit>().size(), 9u);
    for (const auto& kit : Active<Kit>()) EXPECT_EQ(kit->kitLevel, 0);
    for (const auto& enemy : Active<Enemy>()) EXPECT_EQ(enemy->LevelRequirement(), 0);
}

TEST_F(RunTest, WhatFadedIsBackInPlayWhenItIsSwitchedOnAgain) {
    const Ref<LevelBasedObject> things[] = {Active<Obstacle>().front(), Active<Enemy>().front()};
    // The transformation fades both things and moves them to the background layer. Switching them
    // on again must undo both, and their own layer is the one named like their tag.
    Fish().SetLevel(5);
    for (const auto& thing : things) {
        EXPECT_EQ(thing->Owner().OwnLayer().Name(), "BG");
        thing->Owner().SetActive(false);
        thing->Owner().SetActive(true);
        EXPECT_FALSE(thing->IsFaded());
        EXPECT_EQ(thing->Owner().OwnLayer().Name(), thing->Owner().Tag());
    }
}

// A coin that was collected or a mine that went off can be handed out again at once. The spawn point that placed it
// must not take it back from its new one.
TEST_F(RunTest, ASpawnPointLetsGoOfWhatWasUsedUp) {
    const std::pair<std::string_view, std::function<void(SceneObject&)>> cases[] = {
        {"pickups/Coin", [](SceneObject& coin) { coin.Require<Coin>().Collect(); }},
        {"enemies/SeaMine", [](SceneObject& mine) { mine.Require<SeaMine>().OnKilled(false); }},
    };
    for (const auto& [path, useUp] : cases) {
        SCOPED_TRACE(path);
        // Takes the part after the slash, so "pickups/Coin" gives the spot "SpotForCoin".
        const std::string name = fmt::format("SpotFor{}", path.substr(path.find('/') + 1));
        // Doubled braces come out of fmt as single ones. With a chance of 100, Init is sure to
        // place something.
        LoadObjects(fmt::format(
            R"({{ "{}": {{ "ChancePooledObjectSpawner": {{ "template": "templates/{}", "spawnChance": 100 }} }} }})",
            name, path));
        auto& spot = At(name).Require<ChancePooledObjectSpawner>();
        spot.Init();
        SceneObject& placed = spot.Owner().Child(0);
        useUp(placed);
        // The pool hands out the very object that was used up, which now belongs to somebody else.
        // Without this the last check would prove nothing.
        ASSERT_EQ(&ObjectPool::GetObj(Resources::Template(fmt::format("templates/{}", path))), &placed);
        // Switched off, the spot takes back what it still holds. The object stays active because
        // the spot let go of it when it was used up.
        spot.SetEnabled(false);
        EXPECT_TRUE(placed.IsActive());
    }
}

TEST_F(RunTest, ATransformationPicturesOnlyWhatShowsOfWhatLeaves) {
    EmptyTheSea();
    // With the chunks switched off, the prey alone is left to be pictured.
    for (const auto& kit : Active<Kit>()) kit->Owner().SetActive(false);
    Fish().SetLevel(4);
    SceneObject& prey = Put("enemies/reef/Piranha", {40, 0});
    Step();
    // Collected before the transformation, since the prey is inactive afterwards and this search
    // would then pass over its parts.
    const auto shown = prey.FindAllBelow<Drawable>();
    ASSERT_LT(shown.size(), prey.FindAllBelow<Drawable>(Search::IncludeInactive).size())
        << "its warning mark is hidden";

    Fish().SetLevel(5);
    const auto picture = KitFading::LastFadingKit().MeshArr();
    // The picture must hold the same drawables in the same order, without the hidden mark.
    EXPECT_TRUE(std::ranges::equal(picture, shown));
    EXPECT_FALSE(prey.IsActive());
}

}  // namespace
