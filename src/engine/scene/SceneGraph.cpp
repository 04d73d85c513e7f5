/*
 * Holds the scene and template trees and decides when component hooks run. Refresh settles which
 * objects are active, then wakes and switches their components; one enabled for the first time
 * queues for RunStarts and only then joins the lists that RunPhase goes through. Destroy runs the
 * closing hooks at once but moves the memory to the graveyard, which RunDestruction empties. Hooks
 * may call back into nearly all of this, so flags are set before the hook they guard, and the
 * lists are walked by index and hold links that may have gone empty.
 */
#include "engine/scene/SceneGraph.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/time/Scheduler.h"

namespace {

constexpr int kPhaseCount = static_cast<int>(SceneGraph::Phase::Count);

std::unique_ptr<SceneObject> sceneRoot;
std::unique_ptr<SceneObject> templateRoot;

// One list per phase. A component remembers its slot in each, which is what Remove is given.
std::array<ActiveList<Component>, kPhaseCount> phases;
// Enabled but not yet started; RunStarts works through them in order.
std::vector<Ref<Component>> pendingStarts;

// Objects whose hooks are due. A hook that switches other objects stacks their turn on top.
std::vector<Ref<SceneObject>> changed;

std::vector<Ref<SceneObject>> doomed;

// What is destroyed keeps its memory to the end of the frame, since one of its methods may still be running.
std::vector<std::unique_ptr<Object>> graveyard;

/// Visits an object's components while `visit` adds and removes them. After a removal some are visited again.
template <class Visit>
void ForEachComponent(const SceneObject& object, Visit visit) {
    for (std::size_t i = 0; i < object.Components().size();) {
        Component* component = object.Components()[i].get();
        visit(*component);
        // If B in A, B, C removes A, slot 1 now holds C, so the walk begins again with B. `visit`
        // must therefore bear repeats, as Wake and Switch do by returning when nothing is due.
        // Comparing the pointer works even after a removal, since the graveyard still holds the
        // memory.
        const bool keptItsPlace = i < object.Components().size() && object.Components()[i].get() == component;
        i = keptItsPlace ? i + 1 : 0;
    }
}

constexpr unsigned Bit(SceneGraph::Phase phase) {
    return 1u << static_cast<int>(phase);
}

}  // namespace

SceneObject& SceneGraph::SceneRoot() {
    if (!sceneRoot) {
        sceneRoot.reset(new SceneObject("Scene"));
        // Set by hand, as the root has no parent to take it from. All activity in the scene
        // derives from this flag.
        sceneRoot->activeInScene = true;
    }
    return *sceneRoot;
}

SceneObject& SceneGraph::TemplateRoot() {
    if (!templateRoot) templateRoot.reset(new SceneObject("Templates"));
    return *templateRoot;
}

SceneObject& SceneGraph::AddChild(SceneObject& parent, std::string_view name) {
    // Held by a raw pointer in the tree until Destroy passes it to the graveyard.
    SceneObject& child = *new SceneObject(name);
    child.layer = parent.layer;
    Reparent(child, parent);
    return child;
}

Component& SceneGraph::AddComponent(SceneObject& object, std::unique_ptr<Component> component, const Type& type) {
    component->owner = &object;
    // Kept as a pointer, so the type must outlive the component.
    component->type = &type;
    return *object.components.emplace_back(std::move(component));
}

Component& SceneGraph::AddComponent(SceneObject& object, const Type& type) {
    return AddComponent(object, std::unique_ptr<Component>(static_cast<Component*>(type.Create().release())), type);
}

// Writes the members directly, so no setter runs a hook. Components are only created here; their
// fields must wait until `links` is complete, since they may point anywhere in the tree.
SceneObject& SceneGraph::CopyTree(const SceneObject& original, SceneObject& parent, LinkMap& links) {
    SceneObject& copy = AddChild(parent, original.name);
    copy.active = original.active;
    copy.layer = original.layer;
    copy.tag = original.tag;
    copy.position = original.position;
    copy.angles = original.angles;
    copy.scale = original.scale;
    links[&original] = &copy;
    for (const auto& component : original.components) links[component.get()] = &AddComponent(copy, *component->type);
    for (const SceneObject* child : original.children) CopyTree(*child, copy, links);
    return copy;
}

void SceneGraph::Reparent(SceneObject& object, SceneObject& parent) {
    // Must come before the new parent is set, because Unlink finds the old list through `parent`.
    Unlink(object);
    object.parent = &parent;
    // Read before the push: the fourth child gets index 3.
    object.siblingIndex = parent.ChildCount();
    parent.children.push_back(&object);
    object.MarkMoved();
}

void SceneGraph::Unlink(SceneObject& object) {
    if (!object.parent) return;
    // Relies on siblingIndex being the true position. Removing index 1 of three moves the last
    // child from 2 to 1, hence the renumbering.
    object.parent->children.erase(object.parent->children.begin() + object.siblingIndex);
    Renumber(*object.parent);
    object.parent = nullptr;
}

void SceneGraph::Renumber(SceneObject& parent) {
    int index = 0;
    for (SceneObject* child : parent.children) child->siblingIndex = index++;
}

// Every flag is settled before the first hook runs, and each hook is run by comparing flags. A hook may therefore
// switch anything on or off: whatever it settles is simply no longer due when its turn comes here.
void SceneGraph::Refresh(SceneObject& object) {
    // `changed` is a stack shared by nested calls, and each works on its own slice. If this call
    // holds 0 to 2, a Refresh from a hook starts at 3 and shrinks the list back to 3, leaving this
    // slice whole.
    const std::size_t first = changed.size();
    if (object.parent) {
        CollectChanges(object, object.parent->activeInScene);
    } else {
        // A root keeps the flag it was given; only what is below it is worked out.
        for (SceneObject* child : object.children) CollectChanges(*child, object.activeInScene);
    }
    for (std::size_t i = first, end = changed.size(); i < end; ++i) {
        if (SceneObject* due = changed[i].Get()) RunHooks(*due);
    }
    changed.resize(first);
}

void SceneGraph::CollectChanges(SceneObject& object, bool parentIsActive) {
    const bool active = parentIsActive && object.active && !object.dying;
    // Flags below follow from this one, so an unchanged object ends the descent. One that still
    // awaits its hooks is collected again, so that a nested Refresh runs them now rather than
    // leaving them to the outer call.
    if (active == object.activeInScene && !object.awaitsHooks) return;
    object.activeInScene = active;
    object.awaitsHooks = true;
    // Parents are noted before their children, so their hooks run first.
    changed.emplace_back(object);
    for (SceneObject* child : object.children) CollectChanges(*child, active);
}

void SceneGraph::RunHooks(SceneObject& object) {
    // Cleared first, so that a Refresh from one of these hooks does not take the object for one
    // still waiting.
    object.awaitsHooks = false;

    // They all wake before the first is enabled.
    ForEachComponent(object, Wake);
    ForEachComponent(object, [&](Component& component) {
        Switch(component);
        // Done here as well as in Switch's absence of change: a component that was not live may
        // still have routines.
        if (!object.activeInScene) component.StopRoutines();
    });
}

void SceneGraph::Wake(Component& component) {
    if (component.woken || !component.owner->activeInScene) return;
    // Set before the hook, so that a nested Refresh cannot wake it twice.
    component.woken = true;
    Log::Guard(&component, [&] { component.OnWake(); });
}

void SceneGraph::Switch(Component& component) {
    const bool live = component.woken && component.IsActiveAndEnabled() && !component.dying;
    if (live == component.live) return;
    // Set before any hook, so that a nested call compares with the new state.
    component.live = live;
    if (!live) {
        for (int phase = 0; phase < kPhaseCount; ++phase) phases[phase].Remove(component.phaseSlots[phase]);
        return Log::Guard(&component, [&] { component.OnDisable(); });
    }
    if (component.started) {
        JoinPhases(component);
    } else if (!std::exchange(component.startQueued, true)) {
        // The exchange keeps a component that is disabled and enabled again before its start from
        // queueing twice.
        pendingStarts.emplace_back(component);
    }
    Log::Guard(&component, [&] { component.OnEnable(); });
}

void SceneGraph::JoinPhases(Component& component) {
    for (int phase = 0; phase < kPhaseCount; ++phase) {
        // A set bit keeps the type's components out of that phase's list.
        if (component.type->idleHooks & Bit(static_cast<Phase>(phase))) continue;
        phases[phase].Add(component, component.phaseSlots[phase]);
    }
}

void SceneGraph::DestroyLater(SceneObject& object) {
    doomed.emplace_back(object);
}

void SceneGraph::Destroy(SceneObject& object) {
    // Makes a repeated call, or one from its own hooks, return at once.
    if (std::exchange(object.dying, true)) return;
    // With `dying` set, everything below counts as inactive, so the disable hooks run before the
    // first OnDestroy.
    Refresh(object);
    // A hook may add components but not remove any, since Destroy for a component returns when its
    // owner is dying. One that was already dying has its own call to run OnDestroy.
    for (std::size_t i = 0; i < object.components.size(); ++i) {
        Component& component = *object.components[i];
        if (component.woken && !component.dying) Log::Guard(&component, [&] { component.OnDestroy(); });
    }
    // Looked for afresh each time, since a hook may move a child to safety or add another.
    const auto nextChild = [&] { return std::ranges::find(object.children, false, &SceneObject::dying); };
    for (auto child = nextChild(); child != object.children.end(); child = nextChild()) Destroy(**child);

    // A child that is left is in the middle of its own destruction, further up the stack.
    while (!object.children.empty()) Unlink(*object.children.back());
    for (const auto& component : object.components) component->Retire();
    object.Retire();
    Unlink(object);
    // Takes ownership of the raw pointer made in AddChild.
    graveyard.emplace_back(&object);
}

void SceneGraph::Destroy(Component& component) {
    SceneObject& object = *component.owner;
    // A dying object takes its components along, so a separate destruction is refused.
    if (object.dying || std::exchange(component.dying, true)) return;
    // As `dying` is set, this takes the component out of the phases and runs OnDisable if it was
    // live.
    Switch(component);
    component.StopRoutines();
    if (component.woken) Log::Guard(&component, [&] { component.OnDestroy(); });
    component.Retire();

    // Walking by the address of each link lets the head and a middle entry be unhooked alike. Left
    // in the list, the component would be reached after its memory is freed.
    for (Component** link = &object.moveWatchers; *link; link = &(*link)->nextMoveWatcher) {
        if (*link != &component) continue;
        *link = component.nextMoveWatcher;
        break;
    }
    // Looked up only now, since the hooks above may have shifted the components.
    const auto place = std::ranges::find(object.components, &component, &std::unique_ptr<Component>::get);
    graveyard.push_back(std::move(*place));
    object.components.erase(place);
}

void SceneGraph::RunStarts() {
    // The list grows as starts switch other things on.
    for (std::size_t i = 0; i < pendingStarts.size(); ++i) {
        Component* component = pendingStarts[i].Get();
        if (!component) continue;
        // Cleared even if the component is not live: its next enabling must be able to queue it
        // again, as it has not started.
        component->startQueued = false;
        if (!component->live) continue;
        component->started = true;
        // Joined before OnStart, so that a component that disables itself there is taken out again
        // by Switch.
        JoinPhases(*component);
        Log::Guard(component, [&] { component->OnStart(); });
    }
    pendingStarts.clear();
}

void SceneGraph::RunPhase(Phase phase) {
    // Indexed by phase, so the order must match the enum's.
    static constexpr std::array kHooks{&Component::OnFixedStep, &Component::OnFrame, &Component::OnLateFrame,
                                       &Component::OnOverlay};
    const auto hook = kHooks[static_cast<int>(phase)];
    phases[static_cast<int>(phase)].ForEach(
        [hook](Component& component) { Log::Guard(&component, [&] { (component.*hook)(); }); });
}

void SceneGraph::RunDestruction() {
    // The size is read each round, so what a destroy hook dooms goes in the same pass.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        if (SceneObject* object = doomed[i].Get()) Destroy(*object);
    }
    doomed.clear();

    // Stopped routines go first: their locals may still point into what is freed.
    Scheduler::DropEnded();
    graveyard.clear();
}

void SceneGraph::TellWoken(FunctionRef<void(Component&)> tell) {
    // The list is gathered beforehand, and a hook may destroy something later in it, so each link
    // is tested when its turn comes.
    for (const Ref<Component>& link : SceneRoot().FindAllBelow<Component>(Search::IncludeInactive)) {
        if (link && link->woken) Log::Guard(link.Get(), [&] { tell(*link); });
    }
}

void SceneGraph::TellFocus(bool focused) {
    // All components hear of the focus before the first hears of the pause, which is its opposite.
    TellWoken([focused](Component& component) { component.OnFocus(focused); });
    TellWoken([focused](Component& component) { component.OnPause(!focused); });
}

void SceneGraph::TellQuit() {
    TellWoken([](Component& component) { component.OnQuit(); });
}

void SceneGraph::Clear() {
    if (sceneRoot) {
        // Everything goes dark before anything is destroyed, so that no disable hook meets a dead link.
        sceneRoot->activeInScene = false;
        // The root has no parent, so Refresh takes the flag just cleared and passes it down to the
        // children.
        Refresh(*sceneRoot);
        while (!sceneRoot->children.empty()) Destroy(*sceneRoot->children.back());
    }
    // Comes before the graveyard is emptied, for the same reason as in RunDestruction.
    Scheduler::Clear();
    pendingStarts.clear();
    doomed.clear();
    graveyard.clear();
    sceneRoot.reset();
    templateRoot.reset();
}
