#pragma once

#include "core/pools/RecyclePool.h"
#include "engine/scene/Component.h"

/// A pool whose oldest entry comes back first.
class RecycleQueue : public RecyclePool {
public:
    RecycleQueue() : RecyclePool(Order::Oldest) {}

    /// Deactivates and stores the object, also when it is stored already.
    void Recycle(SceneObject& object) {
        object.SetActive(false);
        Pool.emplace_back(object);
    }

    using RecyclePool::RetrieveOrCreate;
    SceneObject& RetrieveOrCreate(const SceneObject& original, Vec3 position) {
        return RetrieveAt(Order::Oldest, original, position, nullptr);
    }
};
