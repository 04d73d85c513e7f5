#pragma once

#include "core/pools/RecyclePool.h"

/// A pool that holds each object once and hands back its last entry, or any at random.
class RecycleList : public RecyclePool {
public:
    RecycleList() : RecyclePool(Order::Newest) {}

    void Recycle(SceneObject& object);
    /// Stores the object without deactivating it.
    void AddUniqueObjectToPool(SceneObject& object);
    void RemoveFromPool(SceneObject& object);
    Ref<SceneObject> Item(int index) const { return Pool.at(index); }

    // An object that is given a parent keeps its place in the world.

    using RecyclePool::RetrieveOrCreate;
    SceneObject& RetrieveOrCreate(const SceneObject& original, SceneObject* parent) {
        return RetrieveUnder(Order::Newest, original, parent);
    }
    SceneObject& RetrieveOrCreate(const SceneObject& original, Vec3 worldPos, SceneObject* parent) {
        return RetrieveAt(Order::Newest, original, worldPos, parent);
    }
    /// A copy made because every entry was destroyed keeps the template's turn.
    SceneObject& RetrieveOrCreate(const SceneObject& original, Vec3 worldPos, bool& createdNewPlatform,
                                  SceneObject* parent) {
        return RetrieveAt(Order::Newest, original, worldPos, parent, &createdNewPlatform, false);
    }

    SceneObject& RetrieveOrCreateRandom(const SceneObject& original, SceneObject* parent = nullptr) {
        return RetrieveUnder(Order::Random, original, parent);
    }
    SceneObject& RetrieveOrCreateRandom(const SceneObject& original, Vec3 worldPos) {
        return RetrieveAt(Order::Random, original, worldPos, nullptr);
    }
    SceneObject& RetrieveOrCreateRandom(const SceneObject& original, Vec3 worldPos, bool& createdNewPlatform,
                                        SceneObject* parent) {
        return RetrieveAt(Order::Random, original, worldPos, parent, &createdNewPlatform);
    }

private:
    SceneObject& RetrieveUnder(Order from, const SceneObject& original, SceneObject* parent);
};
