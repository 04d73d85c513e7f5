#pragma once

#include <array>
#include <type_traits>

#include "engine/base/ActiveList.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/DelayedMethod.h"
#include "engine/time/Routine.h"

/// A piece of behaviour on a scene object.
///
/// A subclass overrides the hooks it needs; the ones here do nothing, so an override may call its base or not. A
/// per-frame hook is called only for the types that override it, which are known when the type is registered. An error
/// that escapes a hook is logged with its object and the frame goes on. A copy of a template gets the fields of its
/// type table, and defaults for everything else.
class Component : public Object {
public:
    static void Describe(TypeInfo<Component>& type);

    SceneObject& Owner() const { return *owner; }
    const Type& OwnType() const { return *type; }
    std::string ToString() const override;

    /// The component's own switch.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);

    /// Enabled, on an object that is active in the scene.
    bool IsActiveAndEnabled() const { return enabled && owner->IsActiveInScene(); }

    /// Removes the component from its object at once.
    void DestroyNow();

    /// Runs a routine up to its first wait and goes on with it in later frames, until the object is switched off.
    /// On an inactive object it logs an error instead.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines();

    /// Calls one of its own methods, or a function of its class, later, also while the object is inactive. No delay
    /// means the next pass.
    void CallLater(DelayedMethod method, float seconds);
    bool IsCallPending(DelayedMethod method) const;
    void CancelCalls(DelayedMethod method);

protected:
    /// Asks for `OnMoved`.
    void WatchMoves();

    /// The file that holds the component is read and its links are set. Runs for templates too but not for copies, so
    /// it is the place to check content; an error here fails the load. The loader names the place, unless the error is
    /// a `ContentError`, which says where itself.
    virtual void OnLoaded() {}

    /// The object is active in the scene for the first time, whether or not the component is enabled.
    virtual void OnWake() {}
    virtual void OnEnable() {}

    /// Once, before the first frame hook.
    virtual void OnStart() {}

    virtual void OnFixedStep() {}
    virtual void OnFrame() {}

    /// After routines and animations.
    virtual void OnLateFrame() {}

    /// The place for immediate-mode developer displays.
    virtual void OnOverlay() {}

    virtual void OnDisable() {}

    /// Only for a component that woke.
    virtual void OnDestroy() {}

    /// The application's comings and goings, told to every component that has woken, active or not.
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    /// The world matrix went stale, for the first time since somebody read it. Only note the fact here.
    virtual void OnMoved() {}

    /// The object was put on another layer.
    virtual void OnLayerChanged() {}

private:
    friend class SceneGraph;
    friend class SceneObject;
    friend class Scheduler;
    template <class T>
    friend unsigned IdleHooksOf();

    enum class Phase { FixedStep, Frame, LateFrame, Overlay, Count };

    SceneObject* owner = nullptr;
    const Type* type = nullptr;
    Component* nextMoveWatcher = nullptr;
    std::array<ListSlot, static_cast<int>(Phase::Count)> phaseSlots;
    int routineCount = 0;
    bool enabled = true;
    bool woken = false;
    bool live = false;
    bool startQueued = false;
    bool started = false;
    bool dying = false;
};

/// The per-frame hooks, one bit for each `Component::Phase`, that `T` leaves as they are here. Such a hook resolves to
/// `Component`'s own; one that `T` or a class between overrides is either named there or hidden from here.
template <class T>
unsigned IdleHooksOf() {
    using Hook = void (Component::*)();
    const auto bit = [](Component::Phase phase) { return 1u << static_cast<int>(phase); };
    unsigned idle = 0;
    if constexpr (requires { &T::OnFixedStep; }) {
        if constexpr (std::is_same_v<decltype(&T::OnFixedStep), Hook>) idle |= bit(Component::Phase::FixedStep);
    }
    if constexpr (requires { &T::OnFrame; }) {
        if constexpr (std::is_same_v<decltype(&T::OnFrame), Hook>) idle |= bit(Component::Phase::Frame);
    }
    if constexpr (requires { &T::OnLateFrame; }) {
        if constexpr (std::is_same_v<decltype(&T::OnLateFrame), Hook>) idle |= bit(Component::Phase::LateFrame);
    }
    if constexpr (requires { &T::OnOverlay; }) {
        if constexpr (std::is_same_v<decltype(&T::OnOverlay), Hook>) idle |= bit(Component::Phase::Overlay);
    }
    return idle;
}
