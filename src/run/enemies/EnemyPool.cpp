/*
 * Stocks a pool and a list of templates for each player level on waking, then serves enemies by
 * level. `GetEnemy` picks a template at random and hands it to the pool of that level, and
 * `Recycle` must be given the same level to bring the object back there.
 */
#include "run/enemies/EnemyPool.h"

#include "core/utility/TeskUtils.h"
#include "engine/base/Error.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Scene.h"
#include "run/enemies/Enemy.h"

void EnemyPool::Describe(TypeInfo<EnemyPool>& type) {
    type.Field("data", &EnemyPool::data);
    type.Field("randomiseSwimDirections", &EnemyPool::randomiseSwimDirections);
    type.Field("randomisedSwimDirectionUpOffset", &EnemyPool::randomisedSwimDirectionUpOffset);
}

void EnemyPool::OnWake() {
    constexpr int kFirstCopies = 3;
    instance = this;
    SceneObject& enemyContainer = Scene::Create("EnemyContainer");
    for (const auto& original : data) {
        enemyTemplates[original->LevelRequirement()].emplace_back(original->Owner());
        for (int i = 0; i < kFirstCopies; ++i) {
            // Two originals of level 4 put six copies in pool 4.
            Recycle(original->LevelRequirement(), Scene::Copy(original->Owner(), {.parent = &enemyContainer}));
        }
    }
}

SceneObject& EnemyPool::GetEnemy(int levelRequirement, Vec3 position) {
    // Searched with `find`, since `[]` would add an empty list for an unknown level instead of
    // failing.
    const auto originals = enemyTemplates.find(levelRequirement);
    if (originals == enemyTemplates.end()) throw Error("The enemy pool has no template of level {}", levelRequirement);
    return enemyPools[levelRequirement].RetrieveOrCreateRandom(*TeskUtils::GetRandom(originals->second), position);
}
