/*
 * Places 50 copies of the food template at random spots as the scene starts.
 */
#include "run/spawners/FoodSpawner.h"

#include "engine/math/Random.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Scene.h"

void FoodSpawner::Describe(TypeInfo<FoodSpawner>& type) {
    type.Field("playableArea", &FoodSpawner::playableArea);
    type.Field("foodTemplate", &FoodSpawner::foodTemplate);
}

void FoodSpawner::OnStart() {
    constexpr int kPieces = 50;
    for (int i = 0; i < kPieces; ++i) {
        // Half the size stretches the unit disc to the area. For a size of 20 by 10, the disc
        // point (0.6, -0.8) lands 6 and -4 from the centre.
        const Vec2 spot = playableArea.Centre() + Random::InUnitDisc() * playableArea.Size() / 2;
        Scene::Copy(*foodTemplate, {.position = Vec3(spot), .angles = Vec3()});
    }
}
