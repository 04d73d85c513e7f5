#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "core/Quenvale/Events/LockedEvent.h"
#include "core/Quenvale/Utility/Errors.h"
#include "engine/base/FunctionRef.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"

namespace Quenvale::Objects {

/// Hands out items that a factory makes, and takes them back for reuse. The order of the alive items means nothing.
///
/// Scene objects and components stay the scene's and are held by link, so one that is destroyed behind the pool's back
/// becomes an empty entry, which the pool passes over and drops when it gets the chance. Other items are shared.
template <class T>
class ObjectPool {
public:
    using Item = std::conditional_t<std::is_base_of_v<Object, T>, Ref<T>, std::shared_ptr<T>>;
    using Factory = std::function<Item()>;
    using Criteria = FunctionRef<bool(T&)>;

    static constexpr int kNoLimit = -1;

    explicit ObjectPool(Factory onCreate, Listener<T&> onEnabled = {}, Listener<T&> onDisabled = {},
                        Listener<T&> onDestroy = {}, int poolLimit = kNoLimit)
        : onCreateItem(std::move(onCreate)), poolLimit(poolLimit) {
        if (!onCreateItem) throw ArgumentError("_onCreate must not be null");
        OnEnabled.Add(std::move(onEnabled));
        OnDisabled.Add(std::move(onDisabled));
        OnDestroyed.Add(std::move(onDestroy));
    }
    ObjectPool(ObjectPool&&) = default;
    ObjectPool& operator=(ObjectPool&&) = default;

    int AliveObjects() const { return aliveObjects; }

    /// The most items the pool ever makes; any negative number sets no limit.
    int PoolLimit() const { return poolLimit; }
    void SetPoolLimit(int value) { poolLimit = value; }

    /// Whether another item can be had.
    explicit operator bool() const { return poolLimit < 0 || aliveObjects < poolLimit; }

    const Item& operator[](int index) const {
        RequireLive();
        if (index < 0 || index >= aliveObjects) throw std::out_of_range("The pool has no alive item at that index");
        return itemPool[index];
    }

    /// An idle item or else a new one; empty, with an error line, when the pool is full.
    Item GetNextItem() {
        RequireLive();
        while (aliveObjects < Count() && !itemPool[aliveObjects]) itemPool.erase(itemPool.begin() + aliveObjects);
        if (aliveObjects == Count() && IsFull()) DropEmptyEntries();
        if (aliveObjects == Count() && IsFull()) {
            Log::Error("Unable to create a new pool entry for use. The pool has reached the maximum size of {0}",
                       poolLimit);
            return {};
        }
        return EnableNext();
    }

    /// Makes exactly `count` items alive; a negative count is 0.
    bool BatchSetAlive(int count) {
        RequireLive();
        if (poolLimit >= 0 && count > poolLimit) {
            Log::Error("Unable to set the pool alive count to {0} as the maximum allowed size is {1}", count,
                       poolLimit);
            return false;
        }
        DropEmptyEntries();
        while (aliveObjects < count) EnableNext();
        for (; aliveObjects > std::max(count, 0); --aliveObjects) OnDisabled.Raise(*itemPool[aliveObjects - 1]);
        return true;
    }

    /// False unless the item is alive in this pool.
    bool ReturnItem(const Item& item) {
        const int index = FindIndex([&](T& alive) { return item && &alive == &*item; });
        if (index >= 0) ReturnAt(index);
        return index >= 0;
    }

    /// Whether any alive item matched.
    bool ReturnItems(Criteria criteria) {
        const int aliveBefore = aliveObjects;
        for (int index = FindIndex(criteria); index >= 0; index = FindIndex(criteria, index)) ReturnAt(index);
        return aliveObjects != aliveBefore;
    }

    /// Makes every item idle, or destroys them all. The callbacks see the count of alive items as it was.
    void ResetPool(bool destroyItems = false) {
        RequireLive();
        if (!destroyItems) {
            for (int i = aliveObjects; i-- > 0;) {
                if (itemPool[i]) OnDisabled.Raise(*itemPool[i]);
            }
            DropEmptyEntries();
            aliveObjects = 0;
            return;
        }
        for (int i = 0; i < Count(); ++i) {
            if (itemPool[i] && i < aliveObjects) OnDisabled.Raise(*itemPool[i]);
            if (itemPool[i]) OnDestroyed.Raise(*itemPool[i]);
        }
        itemPool.clear();
        aliveObjects = 0;
    }

    /// The first alive item from `startIndex` on that matches; a negative start is 0.
    Item Find(Criteria criteria, int startIndex = 0) const {
        const int index = FindIndex(criteria, startIndex);
        return index < 0 ? Item() : itemPool[index];
    }

    /// -1 when there is none.
    int FindIndex(Criteria criteria, int startIndex = 0) const {
        RequireLive();
        for (int i = std::max(startIndex, 0); i < aliveObjects; ++i) {
            if (itemPool[i] && criteria(*itemPool[i])) return i;
        }
        return -1;
    }

    /// Walks the alive items by position, empty entries included, and sees changes made on the way.
    struct Iterator {
        Item operator*() const { return (*pool)[index]; }
        void operator++() { ++index; }
        bool operator==(std::default_sentinel_t) const { return index >= pool->aliveObjects; }

        const ObjectPool* pool;
        int index;
    };

    Iterator begin() const {
        RequireLive();
        return {this, 0};
    }
    std::default_sentinel_t end() const { return {}; }

    /// Destroys every item; after that the pool cannot be used. A pool that merely goes out of scope destroys nothing.
    void Dispose() {
        if (!disposedValue) ResetPool(true);
        disposedValue = true;
    }

    // Callbacks may be added and removed from any thread; everything else belongs to one.
    Events::LockedEvent<T&> OnEnabled;
    Events::LockedEvent<T&> OnDisabled;
    Events::LockedEvent<T&> OnDestroyed;

private:
    int Count() const { return static_cast<int>(itemPool.size()); }
    bool IsFull() const { return poolLimit >= 0 && Count() >= poolLimit; }

    void RequireLive() const {
        if (disposedValue) throw ObjectDisposedError("The ObjectPool has been disposed");
    }

    void DropEmptyEntries() {
        const auto isEmpty = [](const Item& item) { return !item; };
        aliveObjects -= static_cast<int>(std::count_if(itemPool.begin(), itemPool.begin() + aliveObjects, isEmpty));
        std::erase_if(itemPool, isEmpty);
    }

    /// Brings the first idle item to life, making one if there is none.
    Item EnableNext() {
        if (aliveObjects == Count()) {
            Item made = onCreateItem();
            if (!made) {
                throw NullReferenceError("Unable to create a new item of type {} for the pool", Type(typeid(T)).Name());
            }
            itemPool.push_back(std::move(made));
        }
        const Item item = itemPool[aliveObjects];
        OnEnabled.Raise(*item);
        ++aliveObjects;
        return item;
    }

    void ReturnAt(int index) {
        std::swap(itemPool[index], itemPool[--aliveObjects]);
        OnDisabled.Raise(*itemPool[aliveObjects]);
    }

    /// The alive items, then the idle ones.
    std::vector<Item> itemPool;
    Factory onCreateItem;
    int aliveObjects = 0;
    int poolLimit;
    bool disposedValue = false;
};

}  // namespace Quenvale::Objects
