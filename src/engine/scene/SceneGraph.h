#pragma once

#include <memory>

#include "engine/reflect/Type.h"
#include "engine/scene/Scene.h"

/// The private side of the scene: it owns the objects and runs their hooks. Only the engine includes this.
class SceneGraph {
public:
    using Phase = Component::Phase;

    static SceneObject& SceneRoot();

    /// Stands above the templates and is never active.
    static SceneObject& TemplateRoot();

    // Building. Nothing here runs a hook; `Refresh` does that once the object is complete.

    static SceneObject& AddChild(SceneObject& parent, std::string_view name);
    static Component& AddComponent(SceneObject& object, std::unique_ptr<Component> component, const Type& type);
    static Component& AddComponent(SceneObject& object, const Type& type);
    static void SetActiveQuietly(SceneObject& object, bool active) { object.active = active; }
    static void FinishLoading(Component& component) { component.OnLoaded(); }

    /// Copies `original` and all below it under `parent`, noting every counterpart in `links`.
    static SceneObject& CopyTree(const SceneObject& original, SceneObject& parent, LinkMap& links);

    static void Reparent(SceneObject& object, SceneObject& parent);
    static void Renumber(SceneObject& parent);

    // Lifecycle

    /// Works out afresh what is active at and below `object`, and runs the hooks for whatever changed.
    static void Refresh(SceneObject& object);

    /// Runs the enable or the disable hook, if one is due.
    static void Switch(Component& component);
    static void Wake(Component& component);

    static void DestroyLater(SceneObject& object);
    static void Destroy(SceneObject& object);
    static void Destroy(Component& component);

    // The frame

    static void RunStarts();
    static void RunPhase(Phase phase);
    static void RunDestruction();

    static void TellFocus(bool focused);
    static void TellQuit();

    /// Destroys the scene, with its disable and destroy hooks, and frees the templates.
    static void Clear();

private:
    static void CollectChanges(SceneObject& object, bool parentIsActive);
    static void RunHooks(SceneObject& object);
    static void JoinPhases(Component& component);
    static void Unlink(SceneObject& object);
    static void TellWoken(FunctionRef<void(Component&)> tell);
};
