/*
 * Hands out stored scene objects, or copies the template when none is left alive. Both retrieval
 * paths draw from TakeLive, which shrinks the pool as it searches, so they look at whether it was
 * empty beforehand.
 */
#include "core/pools/RecyclePool.h"

#include "core/utility/TeskUtils.h"
#include "engine/math/Random.h"
#include "engine/scene/Scene.h"

// Destroyed entries are dropped on the way, so the pool is empty afterwards.
void RecyclePool::Empty() {
    while (SceneObject* object = TakeLive(order)) object->Destroy();
}

SceneObject& RecyclePool::ForceCreate(const SceneObject& original, SceneObject* parent) {
    return Scene::Copy(original, {.parent = parent});
}

SceneObject* RecyclePool::TakeLive(Order from) {
    while (!Pool.empty()) {
        int index = from == Order::Oldest ? 0 : Count() - 1;
        if (from == Order::Random) index = Random::Range(0, Count());
        // The entry leaves the pool before it is tested, so a destroyed one is never met again and
        // the loop must end.
        if (SceneObject* object = TeskUtils::GetAndRemove(Pool, index).Get()) return object;
    }
    return nullptr;
}

SceneObject& RecyclePool::Retrieve(Order from, const SceneObject& original) {
    // Returns before SetActive, so this copy keeps the template's own active state.
    if (Pool.empty()) return Scene::Copy(original);
    SceneObject* stored = TakeLive(from);
    SceneObject& object = stored ? *stored : Scene::Copy(original);
    object.SetActive(true);
    return object;
}

SceneObject& RecyclePool::RetrieveAt(Order from, const SceneObject& original, Vec3 worldPos, SceneObject* parent,
                                     bool* created, bool uprightIfAllDead) {
    // Tells a pool that was empty from one that held only destroyed entries; after TakeLive the
    // two look alike.
    const bool wasEmpty = Pool.empty();
    SceneObject* stored = TakeLive(from);
    if (created) *created = !stored;
    // False only when every entry was destroyed and the caller turned uprightIfAllDead off.
    const bool upright = wasEmpty || uprightIfAllDead;
    SceneObject& object =
        stored ? *stored
               : Scene::Copy(original, upright ? Placement{.position = worldPos, .angles = Vec3()} : Placement{});
    if (parent) object.SetParent(parent, Keep::World);
    // Follows the parent change, so the object ends at worldPos whatever its parent.
    object.SetPosition(worldPos);
    if (!wasEmpty) object.SetActive(true);
    return object;
}
