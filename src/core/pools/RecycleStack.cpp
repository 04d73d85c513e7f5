/*
 * Stores deactivated objects and hands back the newest live one, activated and placed under an
 * optional parent. Copies are made when no live entry remains.
 */
#include "core/pools/RecycleStack.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

void RecycleStack::Recycle(Ref<SceneObject> object) {
    if (!object) {
        Log::Warning("The recycled object is null");
        return;
    }
    object->SetActive(false);
    Pool.push_back(object);
}

SceneObject& RecycleStack::RetrieveOrCreate(const SceneObject& original, SceneObject* parent) {
    // A pool holding only destroyed entries is not empty here, so the copy that replaces them
    // keeps local values, not its place in the world.
    return RetrieveOrCreate(original, parent, Pool.empty());
}

SceneObject& RecycleStack::RetrieveOrCreate(const SceneObject& original, SceneObject* parent, bool worldSpace) {
    const Placement placement{.parent = parent, .keep = worldSpace ? Keep::World : Keep::Local};
    if (Pool.empty()) return Scene::Copy(original, placement);
    SceneObject* stored = TakeLive(Order::Newest);
    SceneObject& object = stored ? *stored : Scene::Copy(original, placement);
    // Local values are kept here whatever worldSpace says; that flag reaches only new copies.
    if (parent) object.SetParent(parent, Keep::Local);
    object.SetActive(true);
    return object;
}
