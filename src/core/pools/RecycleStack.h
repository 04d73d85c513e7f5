#pragma once

#include "core/pools/RecyclePool.h"

/// A pool whose newest entry comes back first.
class RecycleStack : public RecyclePool {
public:
    RecycleStack() : RecyclePool(Order::Newest) {}

    /// Deactivates and stores the object, also when it is stored already. A missing one only logs a warning.
    void Recycle(Ref<SceneObject> object);

    using RecyclePool::RetrieveOrCreate;
    /// A reused object keeps its local values under `parent`; a copy for an empty pool keeps its place in the world.
    SceneObject& RetrieveOrCreate(const SceneObject& original, SceneObject* parent);
    /// As above, but `worldSpace` says which of the two a new copy keeps.
    SceneObject& RetrieveOrCreate(const SceneObject& original, SceneObject* parent, bool worldSpace);
    SceneObject& RetrieveOrCreate(const SceneObject& original, Vec3 worldPos, SceneObject* parent = nullptr) {
        return RetrieveAt(Order::Newest, original, worldPos, parent);
    }
};
