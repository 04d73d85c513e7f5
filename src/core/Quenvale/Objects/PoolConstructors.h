#pragma once

#include <limits>

#include "core/Quenvale/Objects/ObjectPool.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Scene.h"

namespace Quenvale::Objects {

/// A pool of components, or of whole scene objects, whose objects are active while they are alive.
template <class U>
ObjectPool<U> CreateComponentPool(typename ObjectPool<U>::Factory onCreate, int poolLimit = ObjectPool<U>::kNoLimit) {
    const auto objectOf = [](U& item) -> SceneObject& {
        if constexpr (std::is_same_v<U, SceneObject>) {
            return item;
        } else {
            return item.Owner();
        }
    };
    return ObjectPool<U>(
        std::move(onCreate), [objectOf](U& item) { objectOf(item).SetActive(true); },
        [objectOf](U& item) { objectOf(item).SetActive(false); }, [objectOf](U& item) { objectOf(item).Destroy(); },
        poolLimit);
}

/// The same, of copies of a template that keep its local placement under `parent`.
template <class U>
ObjectPool<U> CreateComponentPool(Ref<U> original, Ref<SceneObject> parent = {},
                                  int poolLimit = ObjectPool<U>::kNoLimit) {
    const auto copy = [original, parent]() -> Ref<U> { return Scene::Copy(*original, {.parent = parent.Get()}); };
    return CreateComponentPool<U>(copy, poolLimit);
}

/// A pool of copies of a template, as content describes it.
template <class T>
struct ComponentPoolConstructor {
    static void Describe(TypeInfo<ComponentPoolConstructor>& type) {
        type.Field("templateObject", &ComponentPoolConstructor::templateObject);
        type.Field("parent", &ComponentPoolConstructor::parent);
        type.Field("poolSizeLimit", &ComponentPoolConstructor::poolSizeLimit);
        type.Field("persistentLastSiblings", &ComponentPoolConstructor::persistentLastSiblings);
    }

    bool IsValid() const { return static_cast<bool>(templateObject); }
    explicit operator bool() const { return IsValid(); }

    /// `onInstantiated` is told of each new item, once it is in its place.
    ObjectPool<T> CreatePool(std::function<void(T&)> onInstantiated = {}) const {
        const auto copy = [description = *this, onInstantiated]() -> Ref<T> {
            T& item = Scene::Copy(*description.templateObject, {.parent = description.parent.Get()});
            for (const Ref<SceneObject>& sibling : description.persistentLastSiblings) {
                if (sibling) sibling->SetSiblingIndex(std::numeric_limits<int>::max());
            }
            if (onInstantiated) onInstantiated(item);
            return item;
        };
        return CreateComponentPool<T>(copy, poolSizeLimit);
    }

    Ref<T> templateObject;
    /// None for the top of the scene.
    Ref<SceneObject> parent;
    int poolSizeLimit = ObjectPool<T>::kNoLimit;
    /// These stay the last children of their parents, in this order, after every new copy.
    std::vector<Ref<SceneObject>> persistentLastSiblings;
};

using SceneObjectPoolConstructor = ComponentPoolConstructor<SceneObject>;

}  // namespace Quenvale::Objects
