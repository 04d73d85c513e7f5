#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/pools/RecycleList.h"
#include "engine/scene/Component.h"

class Enemy;

/// Keeps the copies of the enemies that spawn points draw, by the level it takes to eat them.
class EnemyPool : public Component {
public:
    static void Describe(TypeInfo<EnemyPool>& type);

    /// Any enemy of that level, active at `position`. A level with no template is an error.
    SceneObject& GetEnemy(int levelRequirement, Vec3 position);
    void Recycle(int levelRequirement, SceneObject& obj) { enemyPools[levelRequirement].Recycle(obj); }

    /// When enemies are to pick their direction at random: the degrees by which a steep one is turned.
    std::optional<float> RandomSwimUpOffset() const {
        return randomiseSwimDirections ? std::optional(randomisedSwimDirectionUpOffset) : std::nullopt;
    }

    static inline Ref<EnemyPool> instance;

private:
    void OnWake() override;

    std::vector<Ref<Enemy>> data;
    bool randomiseSwimDirections = false;
    float randomisedSwimDirectionUpOffset = 20;

    std::map<int, RecycleList> enemyPools;
    std::map<int, std::vector<Ref<SceneObject>>> enemyTemplates;
};
