/*
 * Copies arcTemplate twelve times, each turned 30 degrees further about y than the last, so copy 3
 * faces 90 degrees.
 */
#include "run/scenery/Instantiator.h"

#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Scene.h"

void Instantiator::Describe(TypeInfo<Instantiator>& type) {
    type.Field("arcTemplate", &Instantiator::arcTemplate);
}

void Instantiator::OnStart() {
    constexpr int kArcs = 12;
    for (int i = 0; i < kArcs; ++i)
        Scene::Copy(*arcTemplate).SetLocalAngles({0, 360.0f / kArcs * static_cast<float>(i), 0});
}
