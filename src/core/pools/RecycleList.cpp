/*
 * Adds to the shared pool a list that stores each object once and can hand one out under a new
 * parent.
 */
#include "core/pools/RecycleList.h"

#include <algorithm>

#include "engine/scene/Scene.h"

void RecycleList::Recycle(SceneObject& object) {
    object.SetActive(false);
    AddUniqueObjectToPool(object);
}

void RecycleList::AddUniqueObjectToPool(SceneObject& object) {
    // A linear search, so storing slows as the pool grows, but one object can't be handed out
    // twice from duplicate entries.
    if (std::ranges::find(Pool, Ref(object)) == Pool.end()) Pool.emplace_back(object);
}

void RecycleList::RemoveFromPool(SceneObject& object) {
    std::erase(Pool, Ref(object));
}

SceneObject& RecycleList::RetrieveUnder(Order from, const SceneObject& original, SceneObject* parent) {
    // Read before TakeLive, which may drain the list of destroyed entries.
    const bool wasEmpty = Pool.empty();
    SceneObject* stored = TakeLive(from);
    SceneObject& object = stored ? *stored : Scene::Copy(original);
    if (parent) object.SetParent(parent, Keep::World);
    if (!wasEmpty) object.SetActive(true);
    return object;
}
