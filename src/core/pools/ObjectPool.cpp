#include "core/pools/ObjectPool.h"

#include <unordered_map>

#include "core/pools/RecycleStack.h"
#include "engine/base/Error.h"
#include "engine/scene/Component.h"

namespace ObjectPool {
namespace {

std::unordered_map<Ref<SceneObject>, RecycleStack> objs;
// An object that is back in its pool keeps its entry with no stack, so that handing it out again allocates nothing.
std::unordered_map<Ref<SceneObject>, RecycleStack*> activeObjects;

SceneObject& HandOut(SceneObject& object, RecycleStack& stack) {
    RecycleStack*& origin = activeObjects[object];
    if (origin) throw Error("{} was handed out twice", object.Path());
    origin = &stack;
    return object;
}

void TakeBack(SceneObject& object, RecycleStack* into) {
    const auto record = activeObjects.find(object);
    if (record == activeObjects.end() || !record->second) return;
    RecycleStack& stack = into ? *into : *record->second;
    // Forgotten first, because an object may hand itself back again as it is switched off.
    record->second = nullptr;
    stack.Recycle(object);
}

}  // namespace

SceneObject& GetObj(SceneObject& original) {
    RecycleStack& stack = objs[original];
    return HandOut(stack.RetrieveOrCreate(original), stack);
}

SceneObject& GetObj(SceneObject& original, Vec3 position) {
    RecycleStack& stack = objs[original];
    return HandOut(stack.RetrieveOrCreate(original, position), stack);
}

void Recycle(SceneObject& original, SceneObject& object) {
    if (const auto found = objs.find(original); found != objs.end()) TakeBack(object, &found->second);
}

void Recycle(SceneObject& object) {
    TakeBack(object, nullptr);
}

void ResetStaticFields() {
    objs.clear();
    activeObjects.clear();
}

}  // namespace ObjectPool
