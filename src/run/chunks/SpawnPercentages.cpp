/*
 * Adjusts a table of weights by enemy level and turns a roll into a level. With weights that total
 * 100, each roll from 1 to 100 finds one.
 */
#include "run/chunks/SpawnPercentages.h"

#include "engine/reflect/TypeInfo.h"

void SpawnPercentages::Describe(TypeInfo<SpawnPercentages>& type) {
    type.Field("levels", &SpawnPercentages::levels);
    type.Field("percentArr", &SpawnPercentages::percentArr);
    type.Field("spawnRadiusArr", &SpawnPercentages::spawnRadiusArr);
}

void SpawnPercentages::Normalise() {
    int sum = 0;
    for (int level = 0; level < LEVELCOUNT; ++level) sum += Allows(level) ? percentArr[level] : 0;

    for (bool changed = true; changed;) {
        changed = false;
        const int step = sum < 100 ? 1 : -1;
        for (int level = 0; level < LEVELCOUNT && sum != 100; ++level) {
            // Weights of 0 and 1 stay put, so no level is lowered to nothing. Weights 50, 30, 17
            // total 97 and become 51, 31, 18.
            if (!Allows(level) || percentArr[level] < 2) continue;
            percentArr[level] += step;
            sum += step;
            changed = true;
        }
    }
}

int SpawnPercentages::LevelFor(int roll) const {
    int sum = 0;
    for (int level = 0; level < LEVELCOUNT; ++level) {
        // With weights 20, 30, 50, a roll of 35 passes 20 and stops at the second, where the sum
        // is 50.
        if (Allows(level) && (sum += percentArr[level]) >= roll) return level;
    }
    return -1;
}
