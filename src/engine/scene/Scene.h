#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/Component.h"

/// Where a copy goes. It is placed before any of its hooks run.
struct Placement {
    SceneObject* parent = nullptr;

    /// Whether the original's local values or its place in the world carry over.
    Keep keep = Keep::Local;

    /// In the world; these replace the original's.
    std::optional<Vec3> position = std::nullopt;
    std::optional<Vec3> angles = std::nullopt;
};

/// The one scene.
namespace Scene {

/// Adds the children of a scene file, such as "scene/Main", and wakes them in the file's order.
void Load(std::string_view path);

/// A new, empty, active object, on its parent's layer.
SceneObject& Create(std::string_view name, SceneObject* parent = nullptr);

/// Copies a template or an object of the scene, with all below it. Links inside the original point into the copy, which
/// is as active as the original.
SceneObject& Copy(const SceneObject& original, const Placement& placement = {});

/// Copies the component's object and answers the component's counterpart.
Component& CopyOwnerOf(const Component& original, const Placement& placement);

template <class T>
requires std::is_base_of_v<Component, T> T& Copy(const T& original, const Placement& placement = {}) {
    return static_cast<T&>(CopyOwnerOf(original, placement));
}

/// Stands above the scene's top objects; nothing has it as its `Parent`.
SceneObject& Root();

/// The first `T` on an active object. It walks the whole scene.
template <class T>
T* FindFirst() {
    return Root().FindBelow<T>();
}

/// The first active object with that tag. It walks the whole scene.
SceneObject* FindTagged(std::string_view tag);

/// Objects in the scene, active or not.
int ObjectCount();

}  // namespace Scene
