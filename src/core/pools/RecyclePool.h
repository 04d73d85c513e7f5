#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Vec3.h"

class SceneObject;

/// What the pools of inactive scene objects share.
///
/// A pool does not tie its entries to a template: the one given to a retrieval is copied only when no live entry is
/// left. What comes out is active, except that a copy made for an empty pool is only as active as its template.
/// Entries that were destroyed meanwhile are dropped when a retrieval reaches them.
class RecyclePool {
public:
    /// Stored entries, destroyed ones included.
    int Count() const { return static_cast<int>(Pool.size()); }
    /// Forgets every entry.
    void Clear() { Pool.clear(); }
    /// Destroys every entry.
    void Empty();

    /// Takes an object and leaves it where it is.
    SceneObject& RetrieveOrCreate(const SceneObject& original) { return Retrieve(order, original); }
    /// A copy that passes the pool by. Under a parent it keeps the template's local values.
    static SceneObject& ForceCreate(const SceneObject& original, SceneObject* parent = nullptr);

protected:
    enum class Order { Newest, Oldest, Random };

    explicit RecyclePool(Order order) : order(order) {}

    /// Takes entries out until one is live; null when none was.
    SceneObject* TakeLive(Order from);
    SceneObject& Retrieve(Order from, const SceneObject& original);
    /// The object ends at `worldPos`, under `parent` if one is given. A new copy is upright, except that one made
    /// because every entry was destroyed keeps the template's turn when `uprightIfAllDead` is off.
    SceneObject& RetrieveAt(Order from, const SceneObject& original, Vec3 worldPos, SceneObject* parent,
                            bool* created = nullptr, bool uprightIfAllDead = true);

    std::vector<Ref<SceneObject>> Pool;

private:
    Order order;
};
